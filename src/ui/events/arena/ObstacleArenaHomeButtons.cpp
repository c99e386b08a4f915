#include "ui/events/arena/ObstacleArenaHomeButtons.h"

#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "flow/tutorial/GoControllers.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/localization/L10n.h"
#include "ui/events/arena/ObstacleArenaGoButton.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float LockedBrightness = 0.5f;

// Home's template names the button and the yard's panel as its own.
[[maybe_unused]] const bool ButtonJoined =
    Engine::JoinRequiredPart<ObstacleArenaHomeButtonController>(&HomeUiController::Joined, "ObstacleArenaButton");
[[maybe_unused]] const bool YardUiJoined =
    Engine::JoinRequiredPart<ObstacleArenaYardUiController>(&HomeUiController::Joined, "ObstacleArenaYardUi");

void PointAt(const Engine::Component& target, Vector2 offset, float rotation, bool flipped) {
    TutorialHandHelper::SetData(&target.GetTransform(), offset, rotation, flipped, -1);
    TutorialHandHelper::ShowHandWithDelay(1, nullptr);
}

} // namespace

DESCRIBE(ObstacleArenaHomeButtonController, HomeEntryButtonWithPopup) {
    FIELD(IconImage);
    FIELD(BackgroundImage);
    FIELD(UnlocksAtTextLocalizer);
    FIELD(UnlocksAtText);
    FIELD(UnlocksAtIcon);
    FIELD(ButtonLockedIcon);
    FIELD(UnlocksAtTextLocKey);
}

DESCRIBE(ObstacleArenaYardMiddlePanelUiController, Engine::Component) {
    REQUIRED(ChangeNameButton);
    REQUIRED(ChangeNameButtonLabelLocalizer);
    REQUIRED(ChangeNameButtonLabelText);
    FIELD(ChangeNameEditIcon);
    FIELD(ChangeNameFallbackLocKey);
    FIELD(TicketBalanceText);
    FIELD(TournamentEntryCostText);
    FIELD(NoTicketsPromotionPanel);
}

DESCRIBE(ObstacleArenaYardUiController, Engine::Component) {
    REQUIRED(MiddlePanel);
    FIELD(TopTicketCounterPanel);
    FIELD(TopTicketBalanceText);
}

void ObstacleArenaHomeButtonController::SetLockedVisuals(int requiredRuns, bool enoughRunsCompleted, bool flip) {
    const float x = enoughRunsCompleted ? 1 : LockedBrightness;
    const Engine::Color tint{x, x, x, 1};
    if (IconImage) IconImage->SetColor(tint);
    if (BackgroundImage) BackgroundImage->SetColor(tint);
    if (ButtonLockedIcon) ButtonLockedIcon->SetActive(!enoughRunsCompleted);
    const bool textsLoading =
        L10n::IsLocalizationManagerInitialised() && !L10n::LocalizationManagerInstance().IsLanguageLoaded();
    if (UnlocksAtTextLocalizer && !textsLoading) UnlocksAtTextLocalizer->Localize(UnlocksAtTextLocKey, requiredRuns);
    if (!UnlocksAtText || !UnlocksAtIcon) return;
    // Each goes to the front in turn, so the one moved last ends first.
    Engine::SceneObject& first = flip ? *UnlocksAtIcon : *UnlocksAtText;
    Engine::SceneObject& second = flip ? *UnlocksAtText : *UnlocksAtIcon;
    second.GetTransform().SetAsFirstSibling();
    first.GetTransform().SetAsFirstSibling();
}

void ObstacleArenaHomeButtonController::OnCreated() {
    HomeEntryButtonWithPopup::OnCreated();
    SetGameAction(GameAction::ObstacleArena);
}

void ObstacleArenaYardMiddlePanelUiController::Init() {
    ChangeNameButton->RegisterClick(GameAction::ChangeName);
}

void ObstacleArenaYardMiddlePanelUiController::SetActive(bool active) {
    Owner().SetActive(active);
}

void ObstacleArenaYardMiddlePanelUiController::SetNickname(const std::optional<Nickname>& nickname,
                                                           bool canEditNickname) {
    if (_shown && _shown->Nickname == nickname && _shown->CanEditNickname == canEditNickname) return;
    _shown = Shown{nickname, canEditNickname};
    ChangeNameButton->SetInteractable(canEditNickname);
    if (ChangeNameEditIcon) ChangeNameEditIcon->SetActive(canEditNickname);
    if (nickname && nickname->Shows()) {
        ChangeNameButtonLabelLocalizer->SetEnabled(false);
        SetContentCutToFit(*ChangeNameButtonLabelText, nickname->Text());
    } else if (canEditNickname) {
        ChangeNameButtonLabelLocalizer->SetEnabled(true);
        ChangeNameButtonLabelLocalizer->Localize(ChangeNameFallbackLocKey);
    } else {
        ChangeNameButtonLabelLocalizer->SetEnabled(false);
        ChangeNameButtonLabelText->SetContent("");
    }
}

void ObstacleArenaYardUiController::Init() {
    MiddlePanel->Init();
}

void ObstacleArenaYardUiController::SetMiddlePanelActive(bool active) {
    MiddlePanel->SetActive(active);
    if (TopTicketCounterPanel) TopTicketCounterPanel->SetActive(active);
}

void ObstacleArenaYardUiController::SetNickname(const std::optional<Nickname>& nickname, bool editable) {
    MiddlePanel->SetNickname(nickname, editable);
}

void ObstacleArenaYardUiController::SetTicketData(int balance, int, bool) {
    if (TopTicketBalanceText) TopTicketBalanceText->SetContent(StringFormatHelper::FormatCurrencyAmountShort(balance));
}

void ObstacleArenaYardUiController::OnHomeInit(HomeUiController& home) {
    Init();
    SetObstacleArenaGoTicketIconVisible(home, false);
}

// Home's parts

ObstacleArenaHomeButtonController& ObstacleArenaButtonOf(const HomeUiController& home) {
    return Need(home.Joined.Find<ObstacleArenaHomeButtonController>("ObstacleArenaButton"));
}

ObstacleArenaYardUiController& ObstacleArenaYardUiOf(const HomeUiController& home) {
    return Need(home.Joined.Find<ObstacleArenaYardUiController>("ObstacleArenaYardUi"));
}

void SetObstacleArenaButtonVisuals(HomeUiController& home, bool visible, const HomeUiController::RunsLock& lock) {
    ObstacleArenaHomeButtonController& button = ObstacleArenaButtonOf(home);
    button.SetVisibility(visible);
    if (visible) button.SetLockedVisuals(lock.RequiredRuns, lock.EnoughRunsCompleted, lock.Flip);
}

void SetObstacleArenaYardUiVisuals(HomeUiController& home, bool visible, const ArenaPanel& panel) {
    // Over the player's head a badge would seem to float over the rival behind him.
    home.CharacterMark->SetActive(!visible);
    const bool isShown = visible && !home.IsUiHidden();
    ObstacleArenaYardUiController& yardUi = ObstacleArenaYardUiOf(home);
    yardUi.SetMiddlePanelActive(isShown);
    SetObstacleArenaGoTicketIconVisible(home, isShown);
    if (!isShown) return;
    yardUi.SetNickname(panel.Nickname, panel.CanEditNickname);
    yardUi.SetTicketData(panel.TicketBalance, panel.EntryTicketCost, panel.CanStartTournament);
    home.SetTutorialGoButtonVisible(false);
}

void SetObstacleArenaGoTicketIconVisible(HomeUiController& home, bool visible) {
    ObstacleArenaGoButton::Of(*home.GoButtonController).SwitchToObstacleArena(visible);
}

void ShowObstacleArenaYardButtonTutorialHand(HomeUiController& home) {
    PointAt(ObstacleArenaButtonOf(home), {100, -100}, 0, false);
}

void ShowObstacleArenaGoButtonTutorialHand(HomeUiController& home) {
    PointAt(*home.GoButton, {-75, 200}, 256, true);
}

} // namespace Korvalen::Brisklane
