#pragma once

#include "data/common/Nickname.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Brisklane {

class BaseSettingsUiController;
class GameActionButton;
class SettingsScrollViewController;

/// Which of the optional rows the settings list has.
struct SettingsData {
    bool CanShowMultiplayerName = false;
    std::optional<Nickname> MultiplayerName;
    bool PlayIntroAnimation = false;
    bool AreCouponsEnabled = false;
    bool ShowCoppa = false;
    bool ShowGdprKids = false;
    bool ShowFamilyGuide = false;
    /// None leaves the country row out; it may be empty.
    std::optional<std::string> CountryCode;
    bool CanShowComplianceSettings = false;
};

/// The settings overlay: a list of pages, and a footer whose version line a tap turns into the device's id.
class SettingsUiController : public DynamicStateControllerUiBehaviour {
public:
    Ref<Brisklane::BaseSettingsUiController> BaseSettingsUiController;
    Ref<GameActionButton> UdidButton;
    Ref<SettingsScrollViewController> SettingsScrollView;
    Ref<Engine::Text> GameTitleAndVersion;
    Ref<Engine::Text> Udid;

    void ReloadScrollView(const SettingsData& data);
    void ToggleUdid();
    /// Empty while it is hidden.
    std::string GetUdid() const;
    void SetUdid(const std::string& udid);

private:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
