/*
 * Fills the footer of the settings screens in one pass through Setup: first the buttons, then the
 * filing line where the store and language call for it, then the texts. SetFooterTexts can be
 * called again by itself to refresh the texts without registering the clicks anew.
 */
#include "ui/home/settings/BaseSettingsUiController.h"

#include "backend/url/UrlManager.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "flow/BrskGameStateManager.h"
#include "flow/Services.h"
#include "foundation/localization/L10n.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/Publishing.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/screens/FillingTextRepositioningHelper.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

DESCRIBE(BaseSettingsUiController, Engine::Component) {
    FIELD(CloseButton);
    REQUIRED(OthersButton);
    REQUIRED(OthersText);
    REQUIRED(OthersUnderline);
    REQUIRED(GameTitleAndVersion);
    REQUIRED(FilingText);
    REQUIRED(FilingButton);
    REQUIRED(FooterContainerTransform);
    REQUIRED(BottomTextContainerTransform);
    REQUIRED(SettingsScrollView);
}

void BaseSettingsUiController::Setup() {
    AdjustButtons();
    TryShowFilingText();
    SetFooterTexts();
}

void BaseSettingsUiController::AdjustButtons() {
    // The one button that is not REQUIRED in the description, hence the check.
    if (CloseButton) CloseButton->RegisterClick(GameAction::Close);
    // The footer is set up as its template comes in, before any screen could hand it the addresses.
    Dep<Enterprise::UrlManager> urls;
    BrskGameStateManager::Instance()->Services->Fill(urls);
    OthersButton->RegisterClick(GameAction::OpenUrl, urls->ThirdParty());
    // Other stores keep the working link. On ChinaAndroid the text stays but loses its underline
    // and its tap, and the filing line is shown whatever the language.
    if (Publishing::Group() != StoreGroup::ChinaAndroid) return;
    OthersUnderline->SetActive(false);
    OthersButton->SetInteractable(false);
    ShowFilingText();
}

void BaseSettingsUiController::TryShowFilingText() {
    // Both must hold: an App Store build in another language shows no filing line. ChinaAndroid is
    // not listed, since AdjustButtons has already handled it.
    if (Publishing::IsStoreGroupAnyOf({StoreGroup::AppStore, StoreGroup::ChinaAppStore}) && L10n::IsLanguage("zh"))
        ShowFilingText();
}

void BaseSettingsUiController::ShowFilingText() {
    FilingButton->RegisterClick(GameAction::FilingText);
    FillingTextRepositioningHelper::RepositionElementsForFilingText(*FilingText, *FooterContainerTransform,
                                                                    *BottomTextContainerTransform, *SettingsScrollView);
}

void BaseSettingsUiController::SetFooterTexts() {
    // The version is no game text, so the line is shown as written, ordered by its own letters.
    GameTitleAndVersion->SetPlainContent(Engine::OutsideText(GetAppVersion()));
    OthersText->Localize("settings.others");
}

std::string BaseSettingsUiController::GetAppVersion() {
    // The false asks for the name unshaped, to match the plain content that SetFooterTexts makes
    // of the whole line.
    return L10n::GetText("settings.app_name_long", false) + ' ' + AppPlugin::AppVersion();
}

} // namespace Korvalen::Brisklane
