/*
 * Shows or hides the small purchase offer and, after a purchase, guides the player with a tutorial
 * hand. Offers must be set before the price, the availability or the purchase is asked for, since
 * those go through the manager behind it. ClosePurchaseConformationPopup starts the guidance and
 * InfiniteSaveMeIAPBought ends it.
 */
#include "ui/run/saveme/InfiniteSaveMeIAPController.h"

#include "engine/canvas/text/Text.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/localization/L10n.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "platform/native/Publishing.h"
#include "ui/toolkit/text/CutToFit.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float HandDelay = 1.5f;

} // namespace

DESCRIBE(InfiniteSaveMeIAPController, Engine::Component) {
    REQUIRED(Holder);
    REQUIRED(PriceText);
    REQUIRED(RemoveAdsHolder);
    REQUIRED(NoAdsIconROW);
    REQUIRED(NoAdsIconCN);
    FIELD(PurchaseConformationPopup);
    REQUIRED(TutorialHandLocation);
    REQUIRED(TutorialDarkBackground);
    REQUIRED(TutorialVFX);
}

// Shows exactly one of the two icons. Either the language or the store group is enough for the
// Chinese one.
void InfiniteSaveMeIAPController::Init() {
    const bool isChinese = L10n::IsLanguage("zh") || Publishing::Group() == StoreGroup::ChinaAndroid;
    NoAdsIconCN->SetActive(isChinese);
    NoAdsIconROW->SetActive(!isChinese);
}

bool InfiniteSaveMeIAPController::CanShow() const {
    return Manager().CanShowOffer(false);
}

bool InfiniteSaveMeIAPController::IsBought() const {
    return Manager().IsBought();
}

std::shared_ptr<PurchasePack> InfiniteSaveMeIAPController::SaveMeInfinitePurchasePack() const {
    return Manager().SaveMeInfinitePurchasePack;
}

// The price and the remove-ads part are refreshed on every showing, before the holder appears, so
// no old content is seen.
void InfiniteSaveMeIAPController::Show() {
    SetContentCutToFit(*PriceText, Manager().FormattedPrice());
    RemoveAdsHolder->SetActive(Manager().CanShowRemoveAds());
    Holder->SetActive(true);
}

void InfiniteSaveMeIAPController::Hide() {
    Holder->SetActive(false);
}

void InfiniteSaveMeIAPController::ClosePurchaseConformationPopup() {
    TutorialVFX->SetActive(true);
    TutorialDarkBackground->SetActive(true);
    // The popup is the one reference not marked as required, hence the check.
    if (PurchaseConformationPopup) PurchaseConformationPopup->SetActive(false);
    TutorialHandHelper::TrySwitchToTutorialHand(true);
    TutorialHandHelper::SetData(TutorialHandLocation, TutorialHandMode::Click);
    TutorialHandHelper::ShowHandWithDelay(HandDelay);
    Manager().ClearRewardDialogs();
}

// Reverses the effects, the dark background and the hand that ClosePurchaseConformationPopup
// turned on, and gives the runner's hand back.
void InfiniteSaveMeIAPController::InfiniteSaveMeIAPBought() {
    TutorialVFX->SetActive(false);
    TutorialDarkBackground->SetActive(false);
    TutorialHandHelper::HideHand();
    TutorialHandHelper::TrySwitchToRunnerHand();
}

InfiniteSaveMeIAPManager& InfiniteSaveMeIAPController::Manager() const {
    return *Offers;
}

} // namespace Korvalen::Brisklane
