/*
 * Builds the contents of the settings pages. The list pages set up their shared footer once on
 * creation, then each RefreshUi assembles the rows anew, shows them and renews the footer's texts.
 * The child-safety page instead switches fixed panels by type, and the country page sorts its rows
 * by name before it shows them and scrolls to the chosen one.
 */
#include "ui/home/settings/SettingsPages.h"

#include "engine/assets/Describe.h"
#include "engine/core/text/Unicode.h"
#include "flow/states/StateControllerBehaviour.h"
#include "foundation/localization/CountryCode.h"
#include "foundation/localization/L10n.h"
#include "platform/native/Publishing.h"
#include "ui/home/settings/BaseSettingsUiController.h"
#include "ui/home/settings/SettingsCells.h"
#include "ui/home/settings/SettingsScrollViewController.h"
#include "ui/home/settings/SettingsUiController.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/lists/ScrollViewController.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

using enum SettingsCellType;

DESCRIBE(SettingsListUiController, StateControllerUiBehaviour) {
    REQUIRED(SettingsUiController);
    REQUIRED(SettingsScrollView);
}

void SettingsListUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    SettingsUiController->Setup();
}

DESCRIBE(GameSettingsUiController, SettingsListUiController) {}

void GameSettingsUiController::RefreshUi(const GameSettingsData& data) {
    const bool storeHasAccounts =
        !Publishing::IsStoreGroupAnyOf({StoreGroup::Amazon, StoreGroup::Huawei, StoreGroup::ChinaAndroid});
    std::vector<CellData> rows;
    // The account row needs all three: a store with accounts, the service being available, and its
    // use being allowed. Otherwise the list starts with the music switch.
    if (storeHasAccounts && data.GameCenterAvailable && data.IsGameCenterAllowed)
        rows.push_back(std::make_shared<GplayCellData>(data.IsSignedIntoGameCenter, data.CanRestoreWithGameCenter));
    rows.push_back(std::make_shared<CheckmarkCellData>("settings.music", Music, data.IsMusicActive));
    rows.push_back(std::make_shared<CheckmarkCellData>("settings.sfx", SoundFX, data.IsSfxActive));
    SettingsScrollView->Show(rows, data.PlayIntroAnimation);
    SettingsUiController->SetFooterTexts();
}

DESCRIBE(InterestBasedAdsUiController, SettingsListUiController) {}

void InterestBasedAdsUiController::RefreshUi() {
    std::vector<CellData> rows{std::make_shared<ArrowCellData>("common.legal.consent.opt", InterestBasedAdsManage)};
    // On ChinaAndroid the page has the one row for managing consent.
    if (Publishing::Group() != StoreGroup::ChinaAndroid)
        rows.push_back(std::make_shared<ArrowCellData>("common.legal.interest.based.ads", InterestBasedAdsNotice));
    SettingsScrollView->Show(rows, true);
    SettingsUiController->SetFooterTexts();
}

DESCRIBE(ChildSafeUiController, StateControllerUiBehaviour) {
    REQUIRED(CloseButton);
    REQUIRED(CoppaButton);
    REQUIRED(PrivoButton);
    REQUIRED(ePrivacyButton);
    REQUIRED(CoppaPanel);
    REQUIRED(GdprKidsPanel);
    REQUIRED(EPrivacyPanel);
    REQUIRED(PrivoTitle);
    REQUIRED(EPrivacyTitle);
}

void ChildSafeUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    CloseButton->RegisterClick(GameAction::Close);
    CoppaButton->RegisterClick(GameAction::CoppaPrivacyPolicy);
    PrivoButton->RegisterClick(GameAction::PrivoPrivacyPolicy);
    ePrivacyButton->RegisterClick(GameAction::PrivacyPolicy);
}

// The first three lines show at most one panel. Coppa and GdprKids share the Privo title, so
// GdprKids gives its panel with that title, and ePrivacy its panel with its own.
void ChildSafeUiController::Init(SettingsCellType type) {
    CoppaPanel->SetActive(type == Coppa);
    GdprKidsPanel->SetActive(type == GdprKids);
    EPrivacyPanel->SetActive(type == ePrivacy);
    EPrivacyTitle->SetActive(type == ePrivacy);
    PrivoTitle->SetActive(type != ePrivacy);
}

DESCRIBE(CountrySelectUiController, StateControllerUiBehaviour) {
    REQUIRED(ScrollViewController);
    REQUIRED(Countries);
}

size_t CountrySelectUiController::IndexOf(std::string_view countryCode) const {
    // A code that is not in the list gives Countries.size(), one past the last index.
    return std::ranges::find(Countries, countryCode) - Countries.begin();
}

void CountrySelectUiController::SetData(std::string_view countryCode) {
    // Each row with its name as written, which is what is sorted: the shown name is in drawing order, in which an
    // Arabic name reads from its last letter.
    std::vector<std::pair<std::string, std::shared_ptr<CountryCellData>>> named;
    for (const std::string& code : Countries) {
        const std::string key = Enterprise::CountryNameKey(code);
        // The reference stays good while the vector grows, because the row lives on the heap and
        // only its pointer is moved.
        CountryCellData& row =
            *named.emplace_back(L10n::GetText(key, false), std::make_shared<CountryCellData>()).second;
        row.CountryName = L10n::GetText(key);
        row.CountryCode = code;
        // Compared exactly, so a code in other letter case selects nothing.
        row.IsSelected = code == countryCode;
    }
    // Equal names keep the order of the codes.
    std::ranges::sort(named, [&](const auto& a, const auto& b) {
        // Zero means that the names are equal and falls through to the codes' positions, which
        // gives such rows a fixed order that the sort alone would not promise.
        if (const int order = Engine::Collate(a.first, b.first)) return order < 0;
        return IndexOf(a.second->CountryCode) < IndexOf(b.second->CountryCode);
    });
    std::vector<std::shared_ptr<CountryCellData>> rows;
    // The names served only for sorting and are dropped here.
    for (auto& [name, row] : named) rows.push_back(std::move(row));

    // Searched after the sort, since the scroll needs the row's place on screen and not its place
    // in Countries.
    const auto selected = std::ranges::find(rows, true, &CountryCellData::IsSelected);
    ScrollViewController->Show({rows.begin(), rows.end()}, true);
    // Comes after Show, so that the cell to centre on is already in the list. With no country
    // selected the list starts at row 0.
    ScrollViewController->CenterOnCell(selected == rows.end() ? 0 : static_cast<int>(selected - rows.begin()));
}

} // namespace Korvalen::Brisklane
