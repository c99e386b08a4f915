#pragma once

#include "flow/states/StateControllerBehaviour.h"
#include "ui/home/settings/SettingsCells.h"

namespace Korvalen::Brisklane {

class BaseSettingsUiController;
class GameActionButton;
class SettingsScrollViewController;

/// A page behind the settings list that is a list itself, over the shared footer.
class SettingsListUiController : public StateControllerUiBehaviour {
public:
    Ref<BaseSettingsUiController> SettingsUiController;
    Ref<SettingsScrollViewController> SettingsScrollView;

protected:
    void OnCreated() override;
};

struct GameSettingsData {
    bool CanRestoreWithGameCenter = false;
    bool IsSignedIntoGameCenter = false;
    bool GameCenterAvailable = false;
    bool IsGameCenterAllowed = false;
    bool IsMusicActive = false;
    bool IsSfxActive = false;
    bool ReminderSoundActive = false;
    bool PlayIntroAnimation = false;
};

/// Music, sound and the game-service account.
class GameSettingsUiController : public SettingsListUiController {
public:
    void RefreshUi(const GameSettingsData& data);
};

class InterestBasedAdsUiController : public SettingsListUiController {
public:
    void RefreshUi();
};

/// The child-safety notices, one at a time, each with a link.
class ChildSafeUiController : public StateControllerUiBehaviour {
public:
    Ref<GameActionButton> CloseButton;
    Ref<GameActionButton> CoppaButton;
    Ref<GameActionButton> PrivoButton;
    Ref<GameActionButton> ePrivacyButton;
    Ref<Engine::SceneObject> CoppaPanel;
    Ref<Engine::SceneObject> GdprKidsPanel;
    Ref<Engine::SceneObject> EPrivacyPanel;
    Ref<Engine::SceneObject> PrivoTitle;
    Ref<Engine::SceneObject> EPrivacyTitle;

    void Init(SettingsCellType type);

protected:
    void OnCreated() override;
};

/// Every country, by its name in the player's language.
class CountrySelectUiController : public StateControllerUiBehaviour {
public:
    Ref<SettingsScrollViewController> ScrollViewController;
    /// ISO 3166-1 codes.
    std::vector<std::string> Countries;

    /// Marks this country, if it is one, and scrolls to it.
    void SetData(std::string_view countryCode);

private:
    size_t IndexOf(std::string_view countryCode) const;
};

} // namespace Korvalen::Brisklane
