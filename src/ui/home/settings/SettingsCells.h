/*
 * Pairs the data of each kind of settings row with the controller that draws it. A page builds a
 * list of data objects and hands it to a scroll view, and the matching controller's UpdateCell
 * turns each into a title, its extras and a tap action. The controllers share a button and title
 * from one base; the switch row extends the arrow row in both data and controller.
 */
#pragma once

#include "data/common/Nickname.h"
#include "flow/GameAction.h"
#include "ui/toolkit/lists/AbstractCellController.h"
#include "ui/toolkit/lists/AbstractCellData.h"

namespace Korvalen::Engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;
class Localizer;
class ScaleTweenEvent;

/// What a row of the settings lists stands for.
enum class SettingsCellType {
    LegalTerms,
    Contact,
    Music,
    SoundFX,
    Notifications,
    Eula,
    PrivacyPolicy,
    Coppa,
    GdprKids,
    ePrivacy,
    ReminderSound,
    Language,
    AccountLogout,
    ChangeName,
    CountrySelect,
    RewardProbabilities,
    UserSupport,
    InterestBasedAds,
    InterestBasedAdsManage,
    InterestBasedAdsNotice,
    ChinaPersonalInfo,
    ChinaThirdParty,
    ChinaRewardProbabilities,
    ChinaPermissionManagement,
    ChinaCleanUserData,
    // Counting from zero, ChinaCleanUserData is 24, so 25 is left out and FamilyGuide becomes 27.
    // An entry inserted further up would shift the ones after it, but not these two.
    GameSettings = 26,
    FamilyGuide
};

/// A row that is one big button with a title.
class SettingsCellController : public AbstractCellController {
public:
    Ref<GameActionButton> TouchAnywhereButton;
    Ref<Localizer> Title;
    /// Its part in the list's intro.
    Ref<ScaleTweenEvent> ScaleEvent;
};

/// Leads to another page.
struct ArrowCellData : AbstractCellData {
    ArrowCellData(std::string key, SettingsCellType type, bool isFixedText = false)
        : LocalizationKey(std::move(key)), Type(type), IsFixedText(isFixedText) {}

    std::string LocalizationKey;
    // Chooses the icon, and travels with the data to tell the receiver of the tap which row it
    // was.
    SettingsCellType Type;
    /// The key is the label itself, in the one language that the row is shown for.
    bool IsFixedText = false;
};

class ArrowCellController : public SettingsCellController {
public:
    Ref<Engine::Image> Icon;
    // Need not cover every type, as DefaultIcon stands in for the rest.
    std::map<SettingsCellType, Engine::Sprite*> Icons;
    Engine::Sprite* DefaultIcon = nullptr;

    void UpdateCell(const CellData& data) override;
};

/// A switch.
struct CheckmarkCellData : ArrowCellData {
    // Leaves IsFixedText false, so a switch's title is always looked up as a key.
    CheckmarkCellData(std::string key, SettingsCellType type, bool isChecked)
        : ArrowCellData(std::move(key), type), IsChecked(isChecked) {}

    bool IsChecked;
};

// Can lean on the arrow row's update because CheckmarkCellData is also an ArrowCellData.
class CheckmarkCellController : public ArrowCellController {
public:
    Ref<Engine::SceneObject> Checkmark;

    void UpdateCell(const CellData& data) override;
};

struct CountrySelectArrowCellData : AbstractCellData {
    explicit CountrySelectArrowCellData(std::string countryCode) : CountryCode(std::move(countryCode)) {}

    /// May be empty.
    std::string CountryCode;
};

class CountrySelectArrowCellController : public SettingsCellController {
public:
    Ref<Localizer> Country;

    void UpdateCell(const CellData& data) override;
};

// Holds nothing, since the controller fixes both title and action.
struct CouponCellData : AbstractCellData {};

class CouponCellController : public SettingsCellController {
public:
    void UpdateCell(const CellData& data) override;
};

/// The nickname.
struct PlayerCellData : AbstractCellData {
    explicit PlayerCellData(std::optional<Nickname> playerName) : PlayerName(std::move(playerName)) {}

    // Empty when there is no nickname.
    std::optional<Nickname> PlayerName;
};

class PlayerCellController : public SettingsCellController {
public:
    Ref<Engine::Text> PlayerName;

    void UpdateCell(const CellData& data) override;
};

/// The game-service account. A tap sends true to connect or restore, and false to sign out.
struct GplayCellData : AbstractCellData {
    GplayCellData(bool isSignedIn, bool canRestore) : IsSignedIn(isSignedIn), CanTriggerRemoteRestore(canRestore) {}

    bool IsSignedIn;
    // While true, the row offers to connect even if the player is signed in.
    bool CanTriggerRemoteRestore;
};

class GplayCellController : public SettingsCellController {
public:
    Ref<Engine::SceneObject> SignInButton;
    Ref<Engine::SceneObject> Checkmark;

    void UpdateCell(const CellData& data) override;
};

// Has no constructor, so the country page can create a row first and fill in its fields
// afterwards.
struct CountryCellData : AbstractCellData {
    // The finished name, shown as it is, unlike the keys that other rows look up.
    std::string CountryName;
    // What a tap on the row sends.
    std::string CountryCode;
    bool IsSelected = false;
};

class CountryCellController : public SettingsCellController {
public:
    Ref<Engine::Text> Text;
    Ref<Engine::Image> Image;
    Engine::Sprite* SpriteHighlighted = nullptr;

    void UpdateCell(const CellData& data) override;
};

} // namespace Korvalen::Brisklane
