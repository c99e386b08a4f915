/*
 * Lays out the dialog that offers to continue a run. InitData either hands the whole content to a
 * special panel that claims the data or builds the standard offer from the infinite offer, the
 * buttons and the boosters. The data is kept by pointer and read again by later updates, so it
 * must outlive the dialog's use of it. DeInit ends each showing and resets the boosters for the
 * next one.
 */
#include "ui/run/saveme/SaveMeDialogController.h"

#include "data/common/TextureNames.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "media/timeline/TimelineDirector.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "modes/extraction/ExtractionModeRewardDisplayPortalController.h"
#include "player/currency/BrskCurrencyManager.h"
#include "ui/run/saveme/InfiniteSaveMeIAPController.h"
#include "ui/run/saveme/SaveMeKindPanel.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/tween/TweenEvent.h"
#include "ui/toolkit/tween/TweenSequencer.h"
#include "ui/toolkit/widgets/CurrencyController.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

namespace Korvalen::Brisklane {

namespace {

/// Where the content stands, and the room above it, with and without the large offer.
constexpr float LargeOfferShift = 250;
constexpr float LargeOfferTopPadding = 250;
constexpr float RegularTopPadding = 350;

// Nothing is returned for a booster without an icon, and ShowBooster then hides the image. The
// multiplier has a sprite name of its own instead of one found through a currency.
std::optional<std::string> SpriteNameOf(PickupBoostType booster) {
    const auto iconOf = [](const char* currencyId) {
        return TextureNames::GetSpriteNameForCurrencyType(currencyId, TextureNames::CurrencyImageType::Icon);
    };
    switch (booster) {
    case PickupBoostType::Plane: return iconOf(BrskCurrencyManager::PlaneCurrencyId);
    case PickupBoostType::Helmet: return iconOf(BrskCurrencyManager::HelmetCurrencyId);
    case PickupBoostType::Magnet: return iconOf(BrskCurrencyManager::MagnetCurrencyId);
    case PickupBoostType::DoubleCoins: return iconOf(BrskCurrencyManager::DoublerCurrencyId);
    case PickupBoostType::Multiplier: return "2xMultiplier_UI_TEX";
    default: return std::nullopt;
    }
}

void ShowBooster(AtlasImage& image, PickupBoostType booster) {
    const auto name = SpriteNameOf(booster);
    image.Owner().SetActive(name.has_value());
    if (name) image.SetSpriteAndMaterialWithName(*name);
}

} // namespace

DESCRIBE(SaveMeDialogController, DialogController) {
    REQUIRED(ContentVerticalLayoutGroup);
    REQUIRED(Spacer);
    REQUIRED(SaveMeTextLocalizer);
    REQUIRED(ProgressBar);
    REQUIRED(DynamiteCurrencyController);
    REQUIRED(NormalEntry);
    REQUIRED(EntryFromDialog);
    REQUIRED(BackgroundCloseButton);
    REQUIRED(CloseButton);
    REQUIRED(CloseButtonTweenSequencer);
    REQUIRED(BuyButtonPanel);
    REQUIRED(PriceText);
    REQUIRED(VideoButtonPanel);
    REQUIRED(VideoButtonWithBoostersPanel);
    REQUIRED(FreeButtonPanel);
    REQUIRED(InfiniteSaveMeButtonPanel);
    REQUIRED(InfiniteSaveMeOfferObject);
    REQUIRED(InfiniteSaveMePanel);
    REQUIRED(InfiniteSaveMePriceText);
    REQUIRED(InfiniteSaveMeIAPController);
    REQUIRED(BoostersPanel);
    REQUIRED(BoostersStickerButton);
    REQUIRED(MultipleBoostersImages);
    REQUIRED(SingleBoosterImage);
    REQUIRED(MultipleBoostersText);
    REQUIRED(SingleBoosterText);
    REQUIRED(ShowBoostersTimeline);
    REQUIRED(HighlightMultipleBoostersTimeline);
    REQUIRED(HighlightSingleBoosterTimeline);
    REQUIRED(SaveMeTutorialHandLocation);
    REQUIRED(SaveMeTutorialBackground);
    REQUIRED(ExtractionModeRewardPortalController);
}

// Every part is set to shown or hidden explicitly, because the dialog may still carry the layout
// of an earlier showing.
void SaveMeDialogController::InitData(SaveMeDialogData& data, const SaveMeBoostersData& boostersData,
                                      bool isTutorialCurrentlyShown, bool isNetworkAvailable) {
    _data = &data;
    // Comes before any layout, since IsBought and TryToShow on the small offer already go through
    // this manager.
    InfiniteSaveMeIAPController->Offers = data.InfiniteSaveMeOffers;
    _boostersData = boostersData;
    // Registered under this object, so that DeInit can remove it again.
    ShowBoostersTimeline->Player().Stopped.Add(this, [this](auto*) { OnBoostersShown(); });
    _panel = PanelFor(data);
    ContentVerticalLayoutGroup->Owner().SetActive(!_panel);
    CloseButton->SetActive(false);
    // A special panel replaces the standard offer altogether, so the balance and the small offer
    // go and none of the layout below runs.
    if (_panel) {
        DynamiteCurrencyController->Owner().SetActive(false);
        InfiniteSaveMeIAPController->Hide();
        _panel->ShowIn(*this, data);
        return;
    }
    Joined.ForEach<SaveMeKindPanel>([](SaveMeKindPanel& panel) { panel.HideFromOffer(); });

    const bool isLargeOfferShown = LayOutInfiniteOffer(isTutorialCurrentlyShown);
    // The large offer takes the bar's room, and without a timer there is nothing for it to count.
    ProgressBar->Owner().SetActive(!isLargeOfferShown && data.Timer > 0);
    const bool isSingleButton = isTutorialCurrentlyShown || InfiniteSaveMeIAPController->IsBought();
    isSingleButton ? LayOutSingleButton() : LayOutAllButtons(isNetworkAvailable);

    // With a network, one extra life makes the balance pointless because continuing is free.
    // Without a network this is true whatever the lives are.
    const bool isDynamiteOfUse = !isNetworkAvailable || (data.CanContinueRunForDynamites && data.ExtraLives == 0);
    DynamiteCurrencyController->Owner().SetActive(isDynamiteOfUse && (isSingleButton || !data.StillOnTutorial));
    // Fills in the balance at once instead of leaving an old amount until the next frame.
    OnUpdate();
}

// The handler is removed before HideBoosters stops the timelines, so that a stop on closing cannot
// be taken for the boosters having been shown.
void SaveMeDialogController::DeInit() {
    ShowBoostersTimeline->Player().Stopped.RemoveAll(this);
    Joined.ForEach<SaveMeKindPanel>([this](SaveMeKindPanel& panel) { panel.ForgetDialog(*this); });
    HideBoosters();
}

void SaveMeDialogController::OnUpdate() {
    // The currency state is demanded only while the balance shows, so a dialog without it can do
    // without that state.
    if (DynamiteCurrencyController->Owner().IsActiveSelf())
        DynamiteCurrencyController->UpdateCurrency(Need(_data->CurrencyState));
}

void SaveMeDialogController::PlayNormalEntrySequence(float delay) {
    // Only the scale tweens wait; the others start at once. Every delay is written on each call,
    // so none is left over from an earlier entry.
    for (const auto& tween : NormalEntry->TweenEvents) tween->Delay = tween.As<ScaleTweenEvent>() ? delay : 0;
    PlayEntry(*NormalEntry);
}

void SaveMeDialogController::PlayEntryFromDialogSequence() {
    PlayEntry(*EntryFromDialog);
}

void SaveMeDialogController::UpdateProgressBar() {
    // The standard offer always takes the progress, a special panel only while it says that it is
    // counting down.
    if (!_panel || _panel->IsCountingDown(*_data)) SetProgress(_data->Progress);
}

void SaveMeDialogController::ShowCloseButton() {
    // Repeated calls must not restart the tween. InitData hides the button, so it plays again at
    // the next showing.
    if (CloseButton->IsActiveSelf()) return;
    CloseButton->SetActive(true);
    CloseButtonTweenSequencer->Play();
}

void SaveMeDialogController::TryShowBoosters() {
    // The exchange returns the old value and stores true in one step, so a second call stops here
    // until HideBoosters clears the flag. Under a special panel the flag is not touched. Whether
    // boosters are enabled is left to the caller.
    if (_panel || std::exchange(_wereBoostersShown, true)) return;
    BoostersPanel->SetActive(true);
    ShowBoostersTimeline->PlayFromStart();
}

void SaveMeDialogController::EnableClickOnBackground() {
    BackgroundCloseButton->SetEnabled(true);
}

void SaveMeDialogController::DisableClickOnBackground() {
    BackgroundCloseButton->SetEnabled(false);
}

void SaveMeDialogController::ToggleTutorialBackground(bool show) {
    SaveMeTutorialBackground->SetActive(show);
}

// The first joined panel that claims the data wins, and later ones are not asked. Null means the
// standard offer.
SaveMeKindPanel* SaveMeDialogController::PanelFor(const SaveMeDialogData& data) const {
    SaveMeKindPanel* shown = nullptr;
    Joined.ForEach<SaveMeKindPanel>([&](SaveMeKindPanel& panel) {
        if (!shown && panel.Shows(data)) shown = &panel;
    });
    return shown;
}

// Chooses between the large offer, the small one and none, and returns whether the large one is
// shown. A tutorial rules out both.
bool SaveMeDialogController::LayOutInfiniteOffer(bool isTutorialShown) {
    InfiniteSaveMeIAPManager& offers = *_data->InfiniteSaveMeOffers;
    const bool isLarge = !isTutorialShown && offers.ShouldDisplayForFirstSessionRun() && offers.CanShowOffer(false);
    InfiniteSaveMeOfferObject->SetActive(isLarge);
    InfiniteSaveMePanel->SetActive(isLarge);
    SetContentCutToFit(*InfiniteSaveMePriceText, offers.FormattedPrice());
    Spacer->SetActive(isLarge);

    // The current padding is read first so that only its top changes and the other sides keep
    // their values.
    Engine::Insets padding = ContentVerticalLayoutGroup->Padding();
    padding.Top = isLarge ? LargeOfferTopPadding : RegularTopPadding;
    ContentVerticalLayoutGroup->SetPadding(padding);
    Engine::RectTransform::Of(ContentVerticalLayoutGroup->Owner())
        ->SetAnchoredPosition({0, isLarge ? LargeOfferShift : 0});

    InfiniteSaveMeIAPController->Init();
    // At most one of the two offers is seen: the small one gets its chance only when the large one
    // is absent and no tutorial runs. Init has already picked its icon by then.
    isLarge || isTutorialShown ? InfiniteSaveMeIAPController->Hide() : InfiniteSaveMeIAPController->TryToShow();
    // Recorded only when the large offer is really laid out. After it, exactly one of the two
    // events is raised for each layout.
    if (isLarge) offers.SetInitialOfferShown();
    (isLarge ? InitialInfiniteSaveMeOfferShown : RegularInfiniteSaveMeOfferShown).Raise();
    return isLarge;
}

// Used in the tutorial and once the infinite offer is bought: all other ways to continue go,
// whatever the data allows.
void SaveMeDialogController::LayOutSingleButton() {
    for (const auto& panel : {BuyButtonPanel, VideoButtonPanel, VideoButtonWithBoostersPanel, FreeButtonPanel})
        panel->SetActive(false);
    InfiniteSaveMeButtonPanel->SetActive(true);
    SaveMeTextLocalizer->Localize(SaveMeLocalizationKey);
}

// An extra life comes before everything else, so with ExtraLives at 1 only the free button shows.
// With none left, a video allowed and boosters enabled, the video button with boosters shows, next
// to the buy button where that is allowed.
void SaveMeDialogController::LayOutAllButtons(bool isNetworkAvailable) {
    const SaveMeDialogData& data = *_data;
    const bool isFree = data.ExtraLives > 0;
    const bool hasVideo = !isFree && data.SaveMeOption.ShowWatchVideo && data.CanContinueRunByWatchingVideo;
    InfiniteSaveMeButtonPanel->SetActive(false);
    FreeButtonPanel->SetActive(isFree);
    VideoButtonPanel->SetActive(hasVideo && !_boostersData.AreBoostersEnabled);
    VideoButtonWithBoostersPanel->SetActive(hasVideo && _boostersData.AreBoostersEnabled);
    // Without a network the buy button shows even if the data does not allow dynamites, but not
    // while the tutorial is still on.
    BuyButtonPanel->SetActive(!isFree && !data.StillOnTutorial &&
                              (data.CanContinueRunForDynamites || !isNetworkAvailable));

    // Grouped digits without decimals, as the current culture writes them: 1500 reads 1,500 in
    // English.
    PriceText->SetContent(Engine::ToText(data.SaveMeOption.SaveMePrice, "N0", Engine::Culture::Current()));
    SaveMeTextLocalizer->Localize(data.ContinueRunLocalizedTextEnabled ? ContinueRunLocalizationKey
                                                                       : SaveMeLocalizationKey);
    if (_boostersData.AreBoostersEnabled) SetBoosters();
    // Sets the bar now, so it does not show an earlier dialog's progress until the next update.
    UpdateProgressBar();
}

// Shows either the single image or the row of images and hides the other kind, since both may be
// left over from an earlier dialog.
void SaveMeDialogController::SetBoosters() {
    const bool areSeveral = _boostersData.CanUseMultipleBoosters;
    MultipleBoostersText->SetActive(areSeveral);
    SingleBoosterText->SetActive(!areSeveral && !_boostersData.IsFreeTextDisabled);
    if (!areSeveral) {
        for (const auto& image : MultipleBoostersImages) image->Owner().SetActive(false);
        ShowBooster(*SingleBoosterImage, _boostersData.SingleBooster);
        return;
    }
    SingleBoosterImage->Owner().SetActive(false);
    // Images and boosters are paired by index, so lists of different lengths are not paired at
    // all.
    if (_boostersData.MultipleBoosters.size() != MultipleBoostersImages.size()) return;
    for (size_t index = 0; index < MultipleBoostersImages.size(); ++index) {
        ShowBooster(*MultipleBoostersImages[index], _boostersData.MultipleBoosters[index]);
    }
}

// Clearing the flag lets TryShowBoosters run again for the next dialog. The sticker is locked here
// and unlocked only when the show timeline has ended.
void SaveMeDialogController::HideBoosters() {
    _wereBoostersShown = false;
    BoostersStickerButton->SetInteractable(false);
    BoostersPanel->SetActive(false);
    for (const auto& timeline :
         {ShowBoostersTimeline, HighlightMultipleBoostersTimeline, HighlightSingleBoosterTimeline}) {
        if (timeline->IsPlayerValid()) timeline->Player().Stop();
    }
}

// Runs when the show timeline stops. The highlight follows the same several-or-single choice as
// SetBoosters, so it plays on the images that are visible.
void SaveMeDialogController::OnBoostersShown() {
    BoostersStickerButton->SetInteractable(true);
    (_boostersData.CanUseMultipleBoosters ? HighlightMultipleBoostersTimeline : HighlightSingleBoosterTimeline)
        ->PlayFromStart();
    BoostersShown.Raise();
}

void SaveMeDialogController::PlayEntry(TweenSequencer& entry) {
    // Both entries go through here, so DialogShown reaches its listeners in the same way whichever
    // one was played.
    entry.Play(this, [this] { DialogShown.Raise(); });
}

void SaveMeDialogController::SetProgress(float progress) {
    if (!_panel) {
        ProgressBar->SetValue(progress);
    } else {
        _panel->SetProgress(progress);
    }
}

} // namespace Korvalen::Brisklane
