/*
 * Fills the rows of the settings lists from their data. Each UpdateCell calls its base first, then
 * reads its own data type through DataAs, sets title and extras, and registers what a tap does. A
 * row must therefore be given the data type that belongs to its controller. Everything that
 * depends on the data is set both ways, so a cell can be updated again with other data.
 */
#include "ui/home/settings/SettingsCells.h"

#include "backend/config/CommonBackendConfiguration.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/text/Text.h"
#include "foundation/localization/CountryCode.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/lists/AbstractCellController.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/tween/TweenEvent.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(SettingsCellType, LegalTerms, Contact, Music, SoundFX, Notifications, Eula, PrivacyPolicy, Coppa,
              GdprKids, ePrivacy, ReminderSound, Language, AccountLogout, ChangeName, CountrySelect,
              RewardProbabilities, UserSupport, InterestBasedAds, InterestBasedAdsManage, InterestBasedAdsNotice,
              ChinaPersonalInfo, ChinaThirdParty, ChinaRewardProbabilities, ChinaPermissionManagement,
              ChinaCleanUserData, GameSettings, FamilyGuide);

DESCRIBE(SettingsCellController, AbstractCellController) {
    REQUIRED(TouchAnywhereButton);
    FIELD(Title);
    FIELD(ScaleEvent);
}

DESCRIBE(ArrowCellController, SettingsCellController) {
    REQUIRED(Icon);
    FIELD(Icons);
    FIELD(DefaultIcon);
}

void ArrowCellController::UpdateCell(const CellData& data) {
    SettingsCellController::UpdateCell(data);
    const ArrowCellData& row = Need(DataAs<ArrowCellData>());
    // A fixed label goes in as written; looking it up would treat the label itself as a key.
    if (row.IsFixedText)
        Title->SetTextContent(row.LocalizationKey);
    else
        Title->Localize(row.LocalizationKey);
    // A type without an entry of its own gets the default icon.
    Icon->SetSprite(Icons.contains(row.Type) ? Icons.at(row.Type) : DefaultIcon);
    // The whole row data goes along with the action, so the receiver can tell by its Type which
    // row was tapped.
    TouchAnywhereButton->RegisterClick(GameAction::ArrowSetting, data);
}

DESCRIBE(CheckmarkCellController, ArrowCellController) {
    REQUIRED(Checkmark);
}

void CheckmarkCellController::UpdateCell(const CellData& data) {
    ArrowCellController::UpdateCell(data);
    Checkmark->SetActive(Need(DataAs<CheckmarkCellData>()).IsChecked);
    // The base has just registered ArrowSetting on this same button, so this has to stay after the
    // base call for ToggleSetting to be the last action set.
    TouchAnywhereButton->RegisterClick(GameAction::ToggleSetting, data);
}

DESCRIBE(CountrySelectArrowCellController, SettingsCellController) {
    REQUIRED(Country);
}

void CountrySelectArrowCellController::UpdateCell(const CellData& data) {
    SettingsCellController::UpdateCell(data);
    const std::string& code = Need(DataAs<CountrySelectArrowCellData>()).CountryCode;
    Title->Localize("country");
    // Without a code there is no name to look up, so the label is hidden. A later update with a
    // code shows it again.
    Country->Owner().SetActive(!code.empty());
    if (!code.empty()) Country->Localize(Enterprise::CountryNameKey(code));
    TouchAnywhereButton->RegisterClick(GameAction::CountrySelect, data);
}

DESCRIBE(CouponCellController, SettingsCellController) {}

void CouponCellController::UpdateCell(const CellData& data) {
    SettingsCellController::UpdateCell(data);
    Title->Localize("settings.coupon");
    TouchAnywhereButton->RegisterClick(GameAction::OpenCouponsDialog, data);
}

DESCRIBE(PlayerCellController, SettingsCellController) {
    REQUIRED(PlayerName);
}

void PlayerCellController::UpdateCell(const CellData& data) {
    SettingsCellController::UpdateCell(data);
    Title->Localize("multiplayer.change_name");
    // The optional is passed on whole, so a player without a nickname is dealt with in
    // ShowNameCutToFit.
    ShowNameCutToFit(*PlayerName, Need(DataAs<PlayerCellData>()).PlayerName);
    TouchAnywhereButton->RegisterClick(GameAction::ChangeName, data);
}

DESCRIBE(GplayCellController, SettingsCellController) {
    REQUIRED(SignInButton);
    REQUIRED(Checkmark);
}

void GplayCellController::UpdateCell(const CellData& data) {
    SettingsCellController::UpdateCell(data);
    const GplayCellData& account = Need(DataAs<GplayCellData>());
    // Being signed in is not enough: with a restore still possible the row goes on offering to
    // connect. Only signed in with nothing to restore gives the checkmark, and then the tap sends
    // false.
    const bool offersConnecting = account.CanTriggerRemoteRestore || !account.IsSignedIn;
    Title->Localize(offersConnecting ? "settings.gplay_connect" : "settings.gplay_connected");
    SignInButton->SetActive(offersConnecting);
    Checkmark->SetActive(!offersConnecting);
    TouchAnywhereButton->RegisterClick(GameAction::GameCenter, offersConnecting);
}

DESCRIBE(CountryCellController, SettingsCellController) {
    REQUIRED(Text);
    REQUIRED(Image);
    REQUIRED(SpriteHighlighted);
}

void CountryCellController::UpdateCell(const CellData& data) {
    SettingsCellController::UpdateCell(data);
    const CountryCellData& country = Need(DataAs<CountryCellData>());
    // The null for an unselected row matters: it takes away a highlight left from an earlier
    // update.
    Image->SetOverrideSprite(country.IsSelected ? SpriteHighlighted : nullptr);
    Text->SetContent(country.CountryName);
    // CountrySelect comes with two payloads: the code alone from here, and the row's data from
    // CountrySelectArrowCellController.
    TouchAnywhereButton->RegisterClick(GameAction::CountrySelect, country.CountryCode);
}

} // namespace Korvalen::Brisklane
