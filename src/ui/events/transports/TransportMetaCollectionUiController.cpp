/*
 * Drives the transport collection screen: a list of transports, type tabs that follow the list,
 * and one action area for the previewed transport. Init fills the scroller and subscribes to its
 * viewed row, and DeInit undoes the subscription. SelectTransportCell and Refresh then set the
 * title and let ShowAppropriateButton pick the single button or panel that fits the transport's
 * state. The per-frame update passes from the outer controller through the screen to the scroller,
 * whose event comes back to set the tab. The video bar keeps its own progress and animation state.
 */
#include "ui/events/transports/TransportMetaCollectionUiController.h"

#include "data/common/TextureNames.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Error.h"
#include "engine/core/time/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "player/currency/CurrencyState.h"
#include "states/events/TransportMetaCollectionLogicController.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

#include <algorithm>

namespace Korvalen::Brisklane {

using State = TransportMetaCollectionTransportState;

DESCRIBE(TransportMetaCollectionBuyButtonController, Engine::Component) {
    REQUIRED(Button);
    REQUIRED(PriceText);
    REQUIRED(CurrencyImage);
}

DESCRIBE(TransportMetaCollectionWatchMultipleVideosButtonSection, Engine::Component) {
    REQUIRED(SeparatorImage);
}

DESCRIBE(TransportMetaCollectionMultipleVideosButtonController, Engine::Component) {
    REQUIRED(Button);
    REQUIRED(ProgressBar);
    REQUIRED(SectionsControllers);
    FIELD(SectionFillUpdateAnimationCurve);
    FIELD(SectionFillUpdateAnimationDuration);
}

DESCRIBE(TransportMetaCollectionTransportTabController, Engine::Component) {
    REQUIRED(ActivePanel);
    REQUIRED(InactivePanel);
    REQUIRED(TransportType);
}

DESCRIBE(TransportMetaCollectionUiController, Engine::Component) {
    REQUIRED(TitleText);
    REQUIRED(CurrencyBarController);
    REQUIRED(SelectedTransportImage);
    REQUIRED(SelectedPanel);
    REQUIRED(SelectButton);
    REQUIRED(BuyButton);
    REQUIRED(WatchAdButton);
    REQUIRED(LockedButton);
    REQUIRED(LockedButtonText);
    REQUIRED(WatchMultipleAdsButton);
    REQUIRED(Tabs);
    REQUIRED(Scroller);
    REQUIRED(ObstacleArenaButton);
    FIELD(ObstacleArenaLocalizer);
}

DESCRIBE(TransportMetaCollectionController, DynamicStateControllerUiBehaviour) {
    REQUIRED(LogicController);
    REQUIRED(UiController);
}

// The buy button

void TransportMetaCollectionBuyButtonController::SetActive(bool active) {
    Owner().SetActive(active);
}

void TransportMetaCollectionBuyButtonController::Init(GameAction action,
                                                      const std::shared_ptr<TransportConfig>& transport) {
    // The button serves one transport after another, so earlier handlers go first; otherwise a tap
    // could still carry a former transport.
    Button->UnregisterAll();
    Button->RegisterClick(action, Payload(transport));
    SetPrice(transport->Price);
    SetCurrency(transport->PriceCurrencyId);
}

void TransportMetaCollectionBuyButtonController::SetPrice(int price) {
    PriceText->SetContent(ValueFormatHelper::Format(price));
}

void TransportMetaCollectionBuyButtonController::SetCurrency(const std::string& currencyId) {
    const auto name = TextureNames::GetSpriteNameForCurrencyType(currencyId, TextureNames::CurrencyImageType::Currency);
    CurrencyImage->SetSpriteAndMaterialWithName(name.value_or(""));
}

// The video bar

void TransportMetaCollectionWatchMultipleVideosButtonSection::SetActive(bool active) {
    Owner().SetActive(active);
}

void TransportMetaCollectionWatchMultipleVideosButtonSection::SetSeparatorActive(bool active) {
    SeparatorImage->SetActive(active);
}

void TransportMetaCollectionMultipleVideosButtonController::SetActive(bool active) {
    Owner().SetActive(active);
}

void TransportMetaCollectionMultipleVideosButtonController::Init(GameAction action,
                                                                 const std::shared_ptr<TransportConfig>& transport,
                                                                 int watchedVideos, int totalVideos) {
    Button->UnregisterAll();
    Button->RegisterClick(action, Payload(transport));
    // Both counts are set before the calls below: the bar's value and the sections are worked out
    // from _totalSections, and a later animation counts its step from _lastUnlockedSection.
    _lastUnlockedSection = watchedVideos;
    _totalSections = totalVideos;
    SetProgressBarValue(watchedVideos);
    SetSections();
    // Init shows the new value at once, so an animation still running for the former transport
    // must not go on moving the bar.
    _isUpdateAnimationPlaying = false;
}

void TransportMetaCollectionMultipleVideosButtonController::SetProgressBarValue(int watched) {
    // Two videos of five give 0.4. A total of zero gives an empty bar instead of a division by
    // zero.
    ProgressBar->SetValue(_totalSections > 0 ? static_cast<float>(watched) / static_cast<float>(_totalSections) : 0);
}

void TransportMetaCollectionMultipleVideosButtonController::ResetSections() {
    for (const auto& section : _activeSectionsControllers) {
        section->SetActive(false);
        // Undoes what SetSections did to the last section. Without it, going from three sections
        // to five would leave the third with no separator in the middle of the bar.
        section->SetSeparatorActive(true);
    }
    _activeSectionsControllers.clear();
}

void TransportMetaCollectionMultipleVideosButtonController::SetSections() {
    // The old sections are put away before the count is checked, so when the check throws, none of
    // them is left showing.
    ResetSections();
    if (SectionsControllers.size() < static_cast<size_t>(_totalSections))
        throw Engine::ContentError("Not enough sections controllers to display all sections. Max: {}. Got: {}",
                                   SectionsControllers.size(), _totalSections);
    for (const auto& section : SectionsControllers) {
        // Takes sections from the front until the total is reached. With eight available and three
        // needed, the first three are switched on and the rest are not touched.
        if (_activeSectionsControllers.size() >= static_cast<size_t>(_totalSections)) break;
        section->SetActive(true);
        _activeSectionsControllers.push_back(section);
    }
    // Separators stand between sections, so the last one hides its own. With no sections there is
    // no last one to ask for.
    if (!_activeSectionsControllers.empty()) _activeSectionsControllers.back()->SetSeparatorActive(false);
}

void TransportMetaCollectionMultipleVideosButtonController::StartProgressBarAnimation(int newUnlockedSection) {
    _newUnlockedSection = newUnlockedSection;
    _updateAnimationTime = 0;
    // Starts from what the bar shows and adds the share of the newly watched videos. For a settled
    // bar at 1 of 5, a call with 2 starts at 0.2 and adds 0.2, to end at 0.4.
    _updateAnimationStartValue = ProgressBar->Value();
    _updateAnimationAddedValue = _totalSections > 0 ? static_cast<float>(newUnlockedSection - _lastUnlockedSection) /
                                                          static_cast<float>(_totalSections)
                                                    : 0;
    _isUpdateAnimationPlaying = true;
}

void TransportMetaCollectionMultipleVideosButtonController::UpdateProgressBarAnimation() {
    if (!_isUpdateAnimationPlaying) return;
    // The time runs from 0 to 1 as a share of the duration, and the curve maps it to the share of
    // the step that is shown. The outer clamp cuts off a curve that overshoots. The bar reaches
    // the full new value only if the curve is 1 at time 1.
    const float shape =
        std::clamp(SectionFillUpdateAnimationCurve.Evaluate(std::clamp(_updateAnimationTime, 0.f, 1.f)), 0.f, 1.f);
    ProgressBar->SetValue(_updateAnimationStartValue + _updateAnimationAddedValue * shape);
    // Tested after the value is set, so the end of the curve is drawn before the animation stops.
    // With a duration of 0.5 s and frames of 0.125 s, the calls draw times 0, 0.25, 0.5, 0.75 and
    // 1, and the fifth one ends it.
    if (_updateAnimationTime >= 1) return EndProgressBarAnimation();
    // The lower bound keeps a duration of zero from dividing by zero; the animation then ends
    // within a frame or so.
    _updateAnimationTime += Engine::Time::Delta() / std::max(SectionFillUpdateAnimationDuration, 0.001f);
}

void TransportMetaCollectionMultipleVideosButtonController::EndProgressBarAnimation() {
    _isUpdateAnimationPlaying = false;
    // Committed only at the end, so the next animation measures its step from the sections already
    // filled.
    _lastUnlockedSection = _newUnlockedSection;
}

// The tabs

void TransportMetaCollectionTransportTabController::SetActive(bool isActive) {
    ActivePanel->SetActive(isActive);
    InactivePanel->SetActive(!isActive);
}

// The screen

void TransportMetaCollectionUiController::Init(
    const std::vector<std::shared_ptr<TransportConfig>>& transports, const TransportIcons& transportIconsById,
    const std::shared_ptr<TransportConfig>& selectedTransport,
    std::shared_ptr<Engine::Texture> selectedTransportTexture,
    std::set<std::string, std::less<>> obstacleArenaRewardableTransportations, bool isObstacleArenaActive) {
    CurrencyBarController->SwitchCurrencyMode(CurrencyView::CurrencyWithButton);
    // The screen owns the sprite and gives the image a bare pointer to it; without a texture the
    // image gets none.
    _selectedTransportSprite = selectedTransportTexture ? Engine::Sprite::Create(selectedTransportTexture) : nullptr;
    SelectedTransportImage->SetSprite(_selectedTransportSprite.get());
    // The order is fixed: Init empties the scroller's rows and makes it the list's source,
    // CreateRows appends to them, and ReloadData shows the result. Without Init first, a second
    // opening would add its rows after the old ones.
    Scroller->Init();
    Scroller->CreateRows(transports, transportIconsById, selectedTransport);
    Scroller->ReloadData();
    // ShowAppropriateButton reads this set and the flag below, so Init must come before
    // SelectTransportCell or Refresh. Init itself sets no title and shows no button.
    ObstacleArenaRewardableTransportations = std::move(obstacleArenaRewardableTransportations);
    IsObstacleArenaActive = isObstacleArenaActive;
    // Needs the matching Remove in DeInit, with the same object and method.
    Scroller->CurrentlyViewedRowChanged.Add(this, &TransportMetaCollectionUiController::OnCurrentlyViewedRowChanged);
}

void TransportMetaCollectionUiController::DeInit() {
    Scroller->CurrentlyViewedRowChanged.Remove(this, &TransportMetaCollectionUiController::OnCurrentlyViewedRowChanged);
}

void TransportMetaCollectionUiController::OnUpdate() {
    Scroller->CheckCurrentlyViewedRow();
}

void TransportMetaCollectionUiController::OnCurrentlyViewedRowChanged(
    std::shared_ptr<TransportMetaCollectionTransportRowData> row) {
    // No row in the middle, for example when a gap lies there, keeps the tab that was last lit.
    if (row) SetTabActive(row->TransportType);
}

void TransportMetaCollectionUiController::TryScrollToFirstRowOfType(TransportType type) {
    Scroller->TryScrollToFirstRowOfType(type);
}

void TransportMetaCollectionUiController::TryToScrollToTransportImmediately(const TransportConfig& transport) {
    Scroller->TryScrollToTransportImmediately(transport);
}

void TransportMetaCollectionUiController::SelectTransportCell(const std::shared_ptr<TransportConfig>& transport,
                                                              int watchedVideos) {
    // Changes which transport the row records name as previewed, and redraws the visible rows with
    // it.
    Scroller->SelectTransportCell(transport);
    SetTitle(*transport);
    ShowAppropriateButton(transport, watchedVideos);
}

void TransportMetaCollectionUiController::Refresh(const std::shared_ptr<TransportConfig>& transport,
                                                  int watchedVideos) {
    // The previewed transport stays the same in the rows. Their cells share the configs, so
    // redrawing is enough to show a state that has changed, such as locked to unlocked.
    Scroller->ReloadVisibleRows();
    SetTitle(*transport);
    ShowAppropriateButton(transport, watchedVideos);
}

void TransportMetaCollectionUiController::SetTitle(const TransportConfig& transport) {
    TitleText->Localize(transport.LocalizationKey);
}

void TransportMetaCollectionUiController::ShowAppropriateButton(const std::shared_ptr<TransportConfig>& transport,
                                                                int watchedVideos) {
    // The branches below only switch things on, so everything must be off first, or the button of
    // the former transport would stay beside the new one.
    HideAllButtons();
    const TransportConfig& shown = *transport;
    switch (shown.State) {
    case State::Selected: SelectedPanel->SetActive(true); return;
    case State::Unlocked:
        // This button serves two actions, Select here and Buy for a free transport below, so the
        // handler left by the other use has to go.
        SelectButton->UnregisterAll();
        SelectButton->RegisterClick(GameAction::Select, Payload(transport));
        SelectButton->Owner().SetActive(true);
        return;
    case State::Locked: break;
    }
    // From here the transport is locked, and the first way of getting it that applies wins:
    // videos, then the arena, then the price. One that asks for 3 videos and also has a price of
    // 500 shows the video bar, and its price is not shown.
    if (shown.VideosRequired > 1) {
        WatchMultipleAdsButton->Init(GameAction::WatchVideo, transport, watchedVideos, shown.VideosRequired);
        WatchMultipleAdsButton->SetActive(true);
    } else if (shown.VideosRequired == 1) {
        WatchAdButton->UnregisterAll();
        WatchAdButton->RegisterClick(GameAction::WatchVideo, Payload(transport));
        WatchAdButton->Owner().SetActive(true);
    } else if (ObstacleArenaRewardableTransportations.contains(shown.Id)) {
        // The arena's reward can be reached only while the arena is active; otherwise a locked
        // button says where the transport is to be had, and no action is registered for it here.
        if (!IsObstacleArenaActive) {
            LockedButton->SetActive(true);
            LockedButtonText->Localize("obstacle_arena.unlock_in_obstacle_arena");
        } else {
            ObstacleArenaButton->UnregisterAll();
            ObstacleArenaButton->RegisterClick(GameAction::ObstacleArena);
            ObstacleArenaButton->Owner().SetActive(true);
        }
    } else if (shown.Price > 0) {
        BuyButton->Init(GameAction::Buy, transport);
        BuyButton->SetActive(true);
    } else {
        // Locked, but with no videos, no arena and no price: it is free. The select button is
        // shown, yet it sends Buy, since the transport is not owned yet.
        SelectButton->UnregisterAll();
        SelectButton->RegisterClick(GameAction::Buy, Payload(transport));
        SelectButton->Owner().SetActive(true);
    }
}

void TransportMetaCollectionUiController::RefreshCurrencyBar(const CurrencyState& state) {
    CurrencyBarController->UpdateCurrency(state);
}

void TransportMetaCollectionUiController::SetTabActive(TransportType type) {
    // Goes through all tabs, so lighting one also puts out the others; a type without a tab leaves
    // them all inactive.
    for (const auto& tab : Tabs) tab->SetActive(tab->TransportType == type);
}

void TransportMetaCollectionUiController::HideAllButtons() {
    // Must cover everything that ShowAppropriateButton can switch on; a new button there needs a
    // line here.
    SelectedPanel->SetActive(false);
    SelectButton->Owner().SetActive(false);
    BuyButton->SetActive(false);
    WatchAdButton->Owner().SetActive(false);
    WatchMultipleAdsButton->SetActive(false);
    ObstacleArenaButton->Owner().SetActive(false);
    LockedButton->SetActive(false);
}

void TransportMetaCollectionController::OnUpdate() {
    UiController->OnUpdate();
}

void TransportMetaCollectionController::OnDestroyed() {
    // The logic controller may live outside this object's hierarchy, where it would outlive the
    // screen, so its whole object is destroyed here. One that is a descendant goes down with the
    // hierarchy and needs no call of its own.
    if (LogicController && !LogicController->GetTransform().IsChildOf(GetTransform()))
        Engine::Destroy(Ref<Engine::Object>(&LogicController->Owner()));
    DynamicStateControllerUiBehaviour::OnDestroyed();
}

} // namespace Korvalen::Brisklane
