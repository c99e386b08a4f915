/*
 * Drives the panel of a yard that is locked, waiting for its download or downloading. SetData
 * switches the buttons, texts and preview from one snapshot of data, then picks an entry animation
 * by comparing it with the snapshot shown before. That previous snapshot also tells whether the
 * preview has to be replaced, and gives OnUpdate the yard to follow. Bundle prices and download
 * progress arrive through calls of their own. The hint text may wait for an animation clip to swap
 * it in.
 */
#include "ui/home/LockedYardUiController.h"

#include "engine/anim/Animator.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "foundation/localization/L10n.h"
#include "meta/collection/yard/YardController.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/ProgressBarController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view ShowDownloadButtonTrigger = "ShowDownloadButton";

// A line that holds the store's price is drawn as letters, the words with it, so that no tag of the price is read.
// It is written in reading order and ordered whole, so that in Arabic the price falls where a reader looks for it:
// after the words, at the left.
void ShowWordsAndPrice(Engine::Text& label, std::string_view key, const Engine::OutsideText& price) {
    SetContentCutToFit(label, Engine::OutsideText(L10n::GetText(key, false) + " " + price.Written()));
}

// Each bullet falls before its line, at the right in Arabic.
std::string LocalizeMegaSaleCharactersAndWorlds() {
    const std::string characters = L10n::GetText("iap.full_game_popup_basic_characters", false);
    const std::string worlds = L10n::GetText("iap.full_game_shop_button_worlds", false);
    return L10n::Ordered(fmt::format("• {}\n• {}", characters, worlds));
}

// Spinner and label are never on together: an empty price shows the spinner, any other price the
// label. Without a words key the price stands alone.
void ShowPriceOrSpinner(Engine::Text& label, Engine::SceneObject& spinner, const Engine::OutsideText& price,
                        std::string_view wordsKey = {}) {
    spinner.SetActive(price.IsEmpty());
    label.Owner().SetActive(!price.IsEmpty());
    if (wordsKey.empty() || price.IsEmpty())
        SetContentCutToFit(label, price);
    else
        ShowWordsAndPrice(label, wordsKey, price);
}

} // namespace

DESCRIBE(LockedYardUiController, Engine::Component) {
    REQUIRED(Animator);
    REQUIRED(WorldCamera);
    REQUIRED(UiCamera);
    REQUIRED(PreviewImagePanel);
    REQUIRED(PreviewImageParent);
    REQUIRED(UnlockHintText);
    REQUIRED(UnlockHintAnimationParent);
    FIELD(UnlockHintOldPositionY);
    FIELD(UnlockHintMiniStoresPositionY);
    REQUIRED(UnlockButton);
    REQUIRED(UnlockButtonText);
    REQUIRED(UnlockButtonIap);
    REQUIRED(UnlockButtonIapText);
    REQUIRED(DownloadButton);
    REQUIRED(ButtonGlow);
    REQUIRED(WorldUnlockedText);
    REQUIRED(DownloadSizeLocalizer);
    REQUIRED(DownloadSizeText);
    REQUIRED(DownloadSizeTextShadow);
    FIELD(DownloadSizeDarkColor);
    FIELD(DownloadSizeLightColor);
    REQUIRED(ProgressBar);
    REQUIRED(MegaSaleButton);
    REQUIRED(MegaSaleSpinner);
    REQUIRED(MegaSalePrice);
    REQUIRED(MegaSaleCharactersAndWorldsText);
    REQUIRED(AllWorldsButton);
    REQUIRED(AllWorldsSpinner);
    REQUIRED(AllWorldsText);
    METHOD(ChangeUnlockHintText);
    METHOD(EntryAnimationFinished);
}

void BaseLockedYardUiData::ShowPrice(Engine::Text& label) const {
    // This test also proves that PurchasePack is set, so the dereference below it holds. A yard
    // marked for sale with money but without a pack falls through to its dynamite price.
    if (IsSoldForMoney())
        SetContentCutToFit(label, PurchasePack->FormattedPrice());
    else
        label.SetContent(StringFormatHelper::FormatCurrencyAmountLong(UnlockPrice));
}

void LockedYardUiController::OnCreated() {
    UnlockButton->RegisterClick(GameAction::UnlockYardDynamites);
    UnlockButtonIap->RegisterClick(GameAction::UnlockYard);
    DownloadButton->RegisterClick(GameAction::DownloadYard);
    MegaSaleButton->RegisterClick(GameAction::BuyMegaSaleIap);
    AllWorldsButton->RegisterClick(GameAction::BuyAllYardsIap);
}

// _shown must be replaced only after SetPreviewImage and GetEntryAnimationTrigger have run, since
// both compare the new data with it. Assigned earlier, the preview would never change and no
// change of state would be noticed.
void LockedYardUiController::SetData(const LockedYardUiData& data) {
    ShowUnlockButtons(data);
    ShowDownload(data);
    ShowBundles(data);
    SetPreviewImage(data.PreviewImage);

    const std::string_view trigger = GetEntryAnimationTrigger(data);
    if (!trigger.empty()) {
        // Clears triggers that earlier calls set and the animator has not used yet, so that only
        // the newest one can start a transition.
        for (const auto& parameter : Animator->Parameters()) Animator->ResetTrigger(parameter.Name);
        Animator->SetTrigger(trigger);
    }
    _shown = data;

    // An empty key leaves the current hint as it is, along with a key that still waits for its
    // clip.
    if (data.UnlockHintLocalizationKey.empty()) return;
    _delayedUnlockHintLocalizationKey = data.UnlockHintLocalizationKey;
    // That clip swaps the text itself, while it is out of sight.
    if (trigger != ShowDownloadButtonTrigger) ChangeUnlockHintText();
}

void LockedYardUiController::ChangeUnlockHintText() {
    // Taking the key out makes the swap happen once: a further call finds it empty and leaves the
    // text alone.
    const std::string key = std::exchange(_delayedUnlockHintLocalizationKey, {});
    if (!key.empty()) UnlockHintText->Localize(key);
}

void LockedYardUiController::ShowUnlockButtons(const LockedYardUiData& data) {
    // A bundle on offer takes the place of the single yard's button, so at most one of the two
    // unlock buttons shows, and neither does during a download.
    const bool canUnlock = data.IsLocked && !data.IsDownloading && !data.ShowAllWorlds && !data.ShowMegaSaleInYards;
    UnlockButtonIap->Owner().SetActive(canUnlock && data.IsSoldForMoney());
    UnlockButton->Owner().SetActive(canUnlock && !data.IsSoldForMoney());
    // The texts of hidden buttons are left stale; they are written again before a button shows.
    if (!canUnlock) return;

    if (data.IsSoldForMoney())
        ShowWordsAndPrice(*UnlockButtonIapText, "builder.unlock_now", data.PurchasePack->FormattedPrice());
    else
        UnlockButtonText->SetContent(L10n::Ordered(L10n::GetText("builder.unlock_now", false) + " " +
                                                   StringFormatHelper::FormatCurrencyAmountLong(data.UnlockPrice)));
    // The dynamite's icon stays next to the number.
    UnlockButtonText->GetTransform().SetSiblingIndex(L10n::IsArabicLanguage() ? 1 : 0);
    // That order is the one shown, so the row is not mirrored on top of it.
    if (Engine::RectTransform* row = Engine::RectTransform::Of(*UnlockButtonText->GetTransform().Parent()))
        row->SetKeepsLeftToRight(true);
}

void LockedYardUiController::ShowDownload(const LockedYardUiData& data) {
    DownloadButton->Owner().SetActive(data.ShowDownloadButton());
    ButtonGlow->SetActive(data.ShowDownloadButton());
    ProgressBar->Owner().SetActive(data.IsDownloading);

    // True for an unlocked yard that is not downloaded, and for any yard being downloaded. When
    // the download of an unlocked yard starts, the button and its glow go and the progress bar
    // comes, while these texts stay.
    const bool awaitsContent = data.IsDownloading || data.ShowDownloadButton();
    WorldUnlockedText->SetActive(awaitsContent);
    DownloadSizeText->Owner().SetActive(awaitsContent);
    DownloadSizeText->SetColor(data.InvertDownloadSizeColor ? DownloadSizeLightColor : DownloadSizeDarkColor);
    // The shadow takes the colour the text does not use, so the two keep their contrast either
    // way.
    DownloadSizeTextShadow->SetEffectColor(data.InvertDownloadSizeColor ? DownloadSizeDarkColor
                                                                        : DownloadSizeLightColor);
    DownloadSizeLocalizer->Localize("yards.download_size", data.DownloadSizeText);
}

void LockedYardUiController::ShowBundles(const LockedYardUiData& data) {
    // Once the yard is unlocked, both bundles hide whatever their flags say. The flags are tested
    // separately, so both bundles can show together.
    const bool showsMegaSale = data.IsLocked && data.ShowMegaSaleInYards;
    const bool showsAllWorlds = data.IsLocked && data.ShowAllWorlds;
    MegaSaleButton->Owner().SetActive(showsMegaSale);
    AllWorldsButton->Owner().SetActive(showsAllWorlds);
    if (showsMegaSale) MegaSaleCharactersAndWorldsText->SetContent(LocalizeMegaSaleCharactersAndWorlds());

    Vector3 hint = UnlockHintAnimationParent->LocalPosition();
    // Either bundle moves the hint to its other height. The height is set on every call, so the
    // hint also returns when the bundles go.
    hint.y = showsMegaSale || showsAllWorlds ? UnlockHintMiniStoresPositionY : UnlockHintOldPositionY;
    UnlockHintAnimationParent->SetLocalPosition(hint);
}

void LockedYardUiController::SetPreviewImage(const AssetReference& preview) {
    PreviewImagePanel->SetActive(preview.IsValid());
    // The same reference keeps the instance already on screen, so repeated SetData calls do not
    // load and instantiate it again.
    if (preview == _shown.PreviewImage) return;
    // The old instance goes before the new one is loaded, so a yard without a preview, or one
    // whose preview fails to load, does not keep the previous picture.
    Engine::Destroy(std::exchange(_previewImage, nullptr));
    if (!preview.IsValid()) return;

    Engine::SceneObject* original = preview.Load<Engine::SceneObject>();
    if (!original) throw Engine::Error("Unable to load preview image: {}", preview.ResourcePath);
    _previewImage = Engine::Instantiate(original, PreviewImageParent);
}

// The order of the tests is the priority. A yard that is ready to play hides the panel before
// anything else is compared, and a change of yard comes before changes of state. If the same yard
// goes from locked to unlocked and starts downloading in one step, the result is
// ShowMissionProgress, not ShowDownloadButton.
std::string_view LockedYardUiController::GetEntryAnimationTrigger(const LockedYardUiData& data) const {
    if (!data.IsLocked && data.IsDownloaded) return "Hide";
    if (!_shown.CurrentYard || _shown.CurrentYard != data.CurrentYard) return "ShowPreviewImage";
    if (!_shown.IsDownloading && data.IsDownloading) return "ShowMissionProgress";
    if (_shown.IsLocked && !data.IsLocked) return ShowDownloadButtonTrigger;
    // Nothing is triggered while a download simply goes on, so updates during it do not restart
    // the animation.
    return data.IsDownloading ? "" : "Show";
}

void LockedYardUiController::SetDownloadProgress(float progress) {
    ProgressBar->SetProgress(progress);
}

// Touches only the prices and spinners, while SetData switches the bundle buttons themselves, so
// prices may arrive before or after the buttons show.
void LockedYardUiController::SetMiniStoresData(const Engine::OutsideText& megaSalePrice,
                                               const Engine::OutsideText& allWorldsPrice) {
    ShowPriceOrSpinner(*MegaSalePrice, *MegaSaleSpinner, megaSalePrice);
    ShowPriceOrSpinner(*AllWorldsText, *AllWorldsSpinner, allWorldsPrice, "iap.shop_unlock_all_worlds");
}

void LockedYardUiController::OnUpdate() {
    // GetCurrentYardUiOffset dereferences CurrentYard, so a panel that has had no yard yet must
    // stop here.
    if (!PreviewImagePanel->IsActiveInHierarchy() || !_shown.CurrentYard) return;
    Engine::Transform& panel = PreviewImagePanel->GetTransform();
    // Only x follows the yard; y keeps its value, and z is held at 0.
    panel.SetLocalPosition({GetCurrentYardUiOffset(), panel.LocalPosition().y, 0});
}

// Carries a point beside the yard from the world to the screen, from there into the UI camera's
// world, and last into the space of the panel's parent. The parent's space is needed because the
// result is used as a local position.
float LockedYardUiController::GetCurrentYardUiOffset() const {
    const Vector3 kerb{-1.875f, 1.5f, _shown.CurrentYard->MiddleZ()};
    const Vector3 onCanvas = UiCamera->ScreenToWorldPoint(WorldCamera->WorldToScreenPoint(kerb));
    return PreviewImagePanel->GetTransform().Parent()->InverseTransformPoint(onCanvas).x;
}

} // namespace Korvalen::Brisklane
