#include "ui/events/arena/ObstacleArenaSaveMePanelController.h"

#include "data/common/CachedSprite.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "media/timeline/TimelineDirector.h"
#include "ui/events/arena/ObstacleArenaPlayersCounter.h"
#include "ui/run/saveme/SaveMeDialogController.h"
#include "ui/run/saveme/SaveMeDialogData.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/images/CanvasAtlas.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/tween/TweenEvent.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

constexpr const char* DialogKey = "ObstacleArenaSaveMePanel";

[[maybe_unused]] const bool PanelJoined =
    Engine::JoinOptionalPart<ObstacleArenaSaveMePanelController>(&SaveMeDialogController::Joined, DialogKey);

template <class T>
void ShowOwner(const Ref<T>& component, bool visible) {
    if (component) component->Owner().SetActive(visible);
}

} // namespace

DESCRIBE(ObstacleArenaSaveMePanelController, Engine::Component) {
    REQUIRED(ProgressBar);
    REQUIRED(CharacterImage);
    FIELD(WatchAdButton);
    FIELD(TicketButton);
    FIELD(FreeContinueButton);
    FIELD(TicketContinueCost);
    FIELD(TimelineDirector);
    FIELD(BackgroundColor);
    FIELD(BackgroundColorTween);
    REQUIRED(PlayersCounter);
    FIELD(ContinueAndWinLocalizer);
    FIELD(PlayersLeftLocalizer);
    FIELD(TicketBalanceText);
    METHOD(StartTimer);
    METHOD(ResetProgress);
}

ObstacleArenaSaveMePanelController* ObstacleArenaSaveMePanelController::Of(const SaveMeDialogController& dialog) {
    return dialog.Joined.Find<ObstacleArenaSaveMePanelController>(DialogKey);
}

bool ObstacleArenaSaveMePanelController::Shows(const SaveMeDialogData& data) const {
    return data.IsObstacleArenaSaveMe;
}

void ObstacleArenaSaveMePanelController::ShowIn(SaveMeDialogController& dialog, SaveMeDialogData& data) {
    SaveMeShown.Add(&dialog, [this, &dialog] { OnObstacleArenaSaveMeShown(dialog); });
    Init(data);
    SetActive(true);
    SetObstacleArenaDialogBackground();
}

void ObstacleArenaSaveMePanelController::HideFromOffer() {
    SetActive(false);
    ResetBackgroundColor();
}

void ObstacleArenaSaveMePanelController::ForgetDialog(SaveMeDialogController& dialog) {
    SaveMeShown.RemoveAll(&dialog);
}

bool ObstacleArenaSaveMePanelController::IsCountingDown(const SaveMeDialogData& data) const {
    return data.IsObstacleArenaTimerActive;
}

void ObstacleArenaSaveMePanelController::OnObstacleArenaSaveMeShown(SaveMeDialogController& dialog) {
    dialog.ShowCloseButton();
    ObstacleArenaSaveMeShown.Raise();
}

void ObstacleArenaSaveMePanelController::Init(SaveMeDialogData& data) {
    _data = &data;
    SetButtons(data.CanContinueObstacleArenaForFree, data.CanContinueObstacleArenaWithTicket,
               data.ShowObstacleArenaTicketFallbackButton);
    SetPlayerCounter();
    SetTicketBalance(data.ObstacleArenaTicketBalance);
    SetRewardDisplay();
    SetProgress(data.Progress);
    data.IsObstacleArenaTimerActive = false;
}

void ObstacleArenaSaveMePanelController::SetButtons(bool canContinueForFree, bool canContinueWithTicket,
                                                    bool showTicketFallbackButton) {
    const bool wantsTicket = canContinueWithTicket || showTicketFallbackButton;
    const bool freeContinue = canContinueForFree && FreeContinueButton;
    const bool ticketOnFreeButton = wantsTicket && !freeContinue && FreeContinueButton;
    const bool separateTicket = wantsTicket && !freeContinue && !ticketOnFreeButton && TicketButton;
    ShowOwner(WatchAdButton, !freeContinue && !ticketOnFreeButton && !separateTicket);
    ShowOwner(TicketButton, separateTicket);
    ShowOwner(FreeContinueButton, freeContinue || ticketOnFreeButton);
    if (TicketContinueCost) TicketContinueCost->SetActive(ticketOnFreeButton);
}

void ObstacleArenaSaveMePanelController::SetPlayerCounter() {
    PlayersCounter->SetCount(_data->ObstacleArenaAlivePlayers, _data->ObstacleArenaInitialAlivePlayers);
    if (PlayersLeftLocalizer) PlayersLeftLocalizer->Localize(PlayersLeftKey, _data->ObstacleArenaAlivePlayers);
}

void ObstacleArenaSaveMePanelController::SetTicketBalance(int balance) {
    if (TicketBalanceText) TicketBalanceText->SetContent(StringFormatHelper::FormatCurrencyAmountShort(balance));
}

void ObstacleArenaSaveMePanelController::SetRewardDisplay() {
    const auto& cached = _data->ObstacleArenaFinalRewardSprite;
    if (cached && cached->Ready()) {
        CharacterImage->SetSpriteAndMaterial(cached->Sprite());
    } else if (_data->ObstacleArenaFinalRewardSpriteName.empty()) {
        CharacterImage->SetSpriteName(OrrinIconSpriteName);
    } else {
        SetRewardSpriteWithName(_data->ObstacleArenaFinalRewardSpriteName);
    }
    if (!_data->ObstacleArenaFinalRewardName.empty() && ContinueAndWinLocalizer)
        ContinueAndWinLocalizer->Localize(ContinueAndWinTextKey, _data->ObstacleArenaFinalRewardName);
}

void ObstacleArenaSaveMePanelController::SetRewardSpriteWithName(const std::string& name) {
    // The generic reward dialog's pictures are those of the shared atlas.
    const Ref<CanvasAtlas> atlas = CanvasAtlas::Shared();
    const CanvasAtlas::Found found = atlas ? atlas->GetSpriteAndMaterial(name) : CanvasAtlas::Found{};
    if (found.Sprite) {
        CharacterImage->SetSpriteAndMaterial(found.Sprite, found.Material);
    } else {
        CharacterImage->SetSpriteName(name);
    }
}

void ObstacleArenaSaveMePanelController::SetActive(bool active) {
    Owner().SetActive(active);
    if (!active || !TimelineDirector) return;
    if (_data && _data->PlayObstacleArenaInstantOpen && TryPlayInstantOpenBookmark()) return;
    TimelineDirector->Player().PlayFromStart();
}

bool ObstacleArenaSaveMePanelController::TryPlayInstantOpenBookmark() {
    try {
        TimelineDirector->Player().PlayBookmark(InstantOpenBookmarkName);
        return true;
    } catch (const Engine::OutOfRangeError&) {
        return false;
    }
}

void ObstacleArenaSaveMePanelController::StartTimer() {
    if (!_data || _data->IsObstacleArenaTimerActive) return;
    _data->IsObstacleArenaTimerActive = true;
    SaveMeShown.Raise();
}

void ObstacleArenaSaveMePanelController::SetProgress(float progress) {
    ProgressBar->SetValue(std::clamp(progress, 0.0f, 1.0f));
}

void ObstacleArenaSaveMePanelController::ResetProgress() {
    ProgressBar->SetValue(1);
}

void ObstacleArenaSaveMePanelController::CacheDefaultBackgroundColor() {
    if (BackgroundColorTween && !_defaultBackgroundColor) _defaultBackgroundColor = BackgroundColorTween->EndColor;
}

void ObstacleArenaSaveMePanelController::SetBackgroundColor() {
    CacheDefaultBackgroundColor();
    if (BackgroundColorTween) BackgroundColorTween->EndColor = BackgroundColor;
}

void ObstacleArenaSaveMePanelController::ResetBackgroundColor() {
    CacheDefaultBackgroundColor();
    if (BackgroundColorTween && _defaultBackgroundColor) BackgroundColorTween->EndColor = *_defaultBackgroundColor;
}

} // namespace Korvalen::Brisklane
