/*
 * Builds the main settings list from a data record and handles the footer, where the version line
 * and the device's id share one spot. Creation registers the tap on the id button and sets up the
 * shared base. Each reload puts together a fresh vector of rows, from the store group and the
 * flags in the data, and hands it to the scroll view, which replaces what it showed.
 */
#include "ui/home/settings/SettingsUiController.h"

#include "backend/config/CommonBackendConfiguration.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/Publishing.h"
#include "platform/native/plugins/CompliancePlugins.h"
#include "ui/home/settings/BaseSettingsUiController.h"
#include "ui/home/settings/SettingsCells.h"
#include "ui/home/settings/SettingsScrollViewController.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

namespace Korvalen::Brisklane {

namespace {

// True on the Chinese Android store; on the App Store it depends on the anti-addiction system. The
// plugin is not asked on other stores, as the group check ends the expression first.
bool CanDeleteAccount() {
    if (Publishing::Group() == StoreGroup::ChinaAndroid) return true;
    return Publishing::Group() == StoreGroup::AppStore &&
           NativePlatformContext::AntiAddictionPlugin()->IsAntiAddictionSystemEnabled();
}

} // namespace

DESCRIBE(SettingsUiController, DynamicStateControllerUiBehaviour) {
    REQUIRED(BaseSettingsUiController);
    REQUIRED(UdidButton);
    REQUIRED(SettingsScrollView);
    REQUIRED(GameTitleAndVersion);
    REQUIRED(Udid);
}

void SettingsUiController::OnCreated() {
    DynamicStateControllerUiBehaviour::OnCreated();
    UdidButton->RegisterClick(GameAction::Udid);
    BaseSettingsUiController->Setup();
}

void SettingsUiController::ReloadScrollView(const SettingsData& data) {
    using enum SettingsCellType;
    const bool isChina = Publishing::Group() == StoreGroup::ChinaAndroid;
    std::vector<CellData> rows;
    const auto addArrow = [&](const char* key, SettingsCellType type, bool isShown = true) {
        if (isShown) rows.push_back(std::make_shared<ArrowCellData>(key, type));
    };
    // The Chinese store's own rows have their labels written out, in Chinese whatever the language.
    const auto addChinaArrow = [&](const char* text, SettingsCellType type, bool isShown) {
        if (isShown) rows.push_back(std::make_shared<ArrowCellData>(text, type, true));
    };

    // The order of these calls is the order of the rows in the vector.
    addArrow("settings.legal_terms_new", LegalTerms);
    addArrow("agegate.privacy_policy", PrivacyPolicy);
    addArrow("settings.title", GameSettings);
    addArrow("usersupport.title", UserSupport);
    addArrow("settings.interest-based_ads", InterestBasedAds, data.CanShowComplianceSettings);
    if (data.AreCouponsEnabled) rows.push_back(std::make_shared<CouponCellData>());
    addChinaArrow("奖励概率", ChinaRewardProbabilities, isChina);
    addChinaArrow("权限管理", ChinaPermissionManagement, isChina);
    // Stands in for the Chinese row of reward probabilities: isChina lets exactly one of the two
    // in.
    addArrow("settings.reward_probabilities", RewardProbabilities, !isChina);
    if (data.CountryCode) rows.push_back(std::make_shared<CountrySelectArrowCellData>(*data.CountryCode));
    addArrow("settings.child_safe.coppa", Coppa, data.ShowCoppa);
    addArrow("settings.child_safe.gdpr_kids", GdprKids, data.ShowGdprKids);
    // The flag alone decides on the row, so it is added even when the optional name holds none.
    if (data.CanShowMultiplayerName) rows.push_back(std::make_shared<PlayerCellData>(data.MultiplayerName));
    addArrow("common.settings.family_guide", FamilyGuide, data.ShowFamilyGuide);
    addChinaArrow("个人信息清单", ChinaPersonalInfo, isChina);
    addChinaArrow("第三方共享信息", ChinaThirdParty, isChina);
    // Does not follow isChina: on the App Store this row can appear while the other Chinese rows
    // stay out.
    addChinaArrow("注销游戏账号", ChinaCleanUserData, CanDeleteAccount());
    SettingsScrollView->Show(rows, data.PlayIntroAnimation);
}

void SettingsUiController::ToggleUdid() {
    // Each text flips its own state, so just one of them shows as long as they start out opposite.
    for (const auto& text : {GameTitleAndVersion, Udid}) text->Owner().SetActive(!text->Owner().IsActiveSelf());
}

std::string SettingsUiController::GetUdid() const {
    return Udid->Owner().IsActiveSelf() ? Udid->Content() : "";
}

void SettingsUiController::SetUdid(const std::string& udid) {
    // Changes the content but not the visibility: GetUdid stays empty until ToggleUdid shows the
    // text.
    Udid->SetPlainContent(Engine::OutsideText(udid));
}

} // namespace Korvalen::Brisklane
