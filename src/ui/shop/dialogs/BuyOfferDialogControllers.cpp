/*
 * Fills the shop's purchase dialogs: a single pack, the no-ads offer and a pair of packs side by
 * side. Callers push packs and prices in, and the code writes them to texts and icons. In the
 * pair, the pack is also tied to its buy button, so that a click carries it along. Two of the
 * dialogs share one switch between Chinese and other artwork.
 */
#include "ui/shop/dialogs/BuyOfferDialogControllers.h"

#include "data/common/DialogEnterData.h"
#include "engine/canvas/text/Text.h"
#include "foundation/localization/L10n.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "platform/native/Publishing.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/images/AtlasList.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/tween/TweenEvent.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

DESCRIBE(BuyOfferDialogController, DialogController) {
    REQUIRED(NormalEntry);
    REQUIRED(PriceButtonText);
}

DESCRIBE(NoAdsLook) {
    REQUIRED(NoAdsIcon);
    REQUIRED(NoAdsIconCN);
    FIELD(ChinaPanel);
    FIELD(RowPanel);
}

DESCRIBE(BuyOfferRemoveAdsDialogController, BuyOfferDialogController) {
    REQUIRED(Look);
}

DESCRIBE(RemoveAdsOfferDialogController, DialogController) {
    REQUIRED(ButtonPriceText);
    REQUIRED(Look);
}

DESCRIBE(UpsaleOffer) {
    REQUIRED(Icon);
    REQUIRED(AmountText);
    REQUIRED(PriceText);
    REQUIRED(NoAdsLabel);
    REQUIRED(BuyButton);
}

DESCRIBE(UpsaleDialogController, DialogController) {
    REQUIRED(FirstOffer);
    REQUIRED(SecondOffer);
    REQUIRED(BackgroundCloseButton);
    REQUIRED(CloseButton);
    REQUIRED(AtlasList);
}

// The zeros are written to the tweens themselves, so a later play of the same sequence runs
// without delays too.
void BuyOfferDialogController::PlayNormalEntrySequenceWithoutDelay() {
    for (const Ref<TweenEvent>& tween : NormalEntry->Members()) tween->Delay = 0;
    NormalEntry->Play();
}

// While the pack or its price is missing, the text and `PriceTextSetup` stay as they are, so the
// call can be repeated once the price arrives.
void BuyOfferDialogController::SetPurchasePrice(const std::shared_ptr<PurchasePack>& pack) {
    if (!pack || pack->FormattedPrice().IsEmpty()) return;
    SetContentCutToFit(*PriceButtonText, pack->FormattedPrice());
    PriceTextSetup = true;
}

// Either condition is enough: the Chinese Android build shows this look to a player whose language
// is English, too.
bool NoAdsLook::IsChineseWanted() {
    return L10n::IsLanguage("zh") || Publishing::Group() == StoreGroup::ChinaAndroid;
}

void NoAdsLook::Show(bool chinese) const {
    NoAdsIcon->SetActive(!chinese);
    NoAdsIconCN->SetActive(chinese);
    // Unlike the two icons, the panels are not declared as required, hence the null checks.
    if (RowPanel) RowPanel->SetActive(!chinese);
    if (ChinaPanel) ChinaPanel->SetActive(chinese);
}

void RemoveAdsOfferDialogController::OnCreated() {
    DialogController::OnCreated();
    Look.Show(NoAdsLook::IsChineseWanted());
}

void RemoveAdsOfferDialogController::SetPrice(const Engine::OutsideText& price) {
    SetContentCutToFit(*ButtonPriceText, price);
}

void UpsaleDialogController::SetData(const UpsaleData& data) {
    Fill(FirstOffer, data.SelectedPurchasePack, data.SelectedAmountText, data.SelectedPriceText);
    Fill(SecondOffer, data.OfferedPurchasePack, data.OfferedAmountText, data.OfferedPriceText);
    BackgroundCloseButton->RegisterClick(DialogAction::Close, {});
    CloseButton->RegisterClick(DialogAction::Close, {});
}

void UpsaleDialogController::Fill(const UpsaleOffer& offer, const std::shared_ptr<PurchasePack>& pack,
                                  const std::string& amount, const Engine::OutsideText& price) {
    offer.AmountText->SetContent(amount);
    SetContentCutToFit(*offer.PriceText, price);
    offer.Icon->SetSpriteAndMaterial(AtlasList->GetIAPTexture(Need(pack).IapPack));
    // The pack goes with the click, which is how the two buy buttons, sharing one action, are told
    // apart.
    offer.BuyButton->RegisterClick(DialogAction::Buy, pack);
    offer.NoAdsLabel->SetActive(Publishing::Group() != StoreGroup::Huawei);
}

} // namespace Korvalen::Brisklane
