/*
 * Drives four independent race widgets: the player's place, the track map, a booster's buttons and
 * a row of the results. The place and the map are worked out anew on each update from the
 * positions of the runners, and both get the bots through RaceBotsOf. The booster and the result
 * row change only when a caller hands them new values. OnRunStart sets up the map for the mode,
 * and its updates build on that.
 */
#include "ui/run/hud/RaceWidgets.h"

#include "bots/race/MultiplayerBotPathKinematics.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "modes/race/RaceRunState.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "services/TimerTextHelper.h"
#include "ui/home/settings/FlagImage.h"
#include "ui/toolkit/buttons/KvSelectable.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/ImageTextController.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

namespace {

/// None in a run without them.
std::span<const Ref<MultiplayerBotPathKinematics>> RaceBotsOf(const GameController& game) {
    // A run without race state yields an empty span, so callers need no null check. The span owns
    // nothing: use it at once and do not keep it.
    const RaceRunState* race = RaceRunState::Find(game);
    return race ? race->RaceBots() : std::span<const Ref<MultiplayerBotPathKinematics>>();
}

} // namespace

DESCRIBE(CurrentPlaceUiController, Engine::Component) {
    REQUIRED(CurrentPlaceText);
}

DESCRIBE(PlayerMapController, Engine::Component) {
    REQUIRED(PlayerImageTransform);
    FIELD(BotImageTransform);
    REQUIRED(ThreeCheckpointsPanel);
    REQUIRED(FourCheckpointsPanel);
}

DESCRIBE(BoosterUiController, Engine::Component) {
    REQUIRED(Button);
    REQUIRED(SelectButton);
    REQUIRED(SelectVideoButton);
    REQUIRED(Checkmark);
    REQUIRED(PriceText);
}

DESCRIBE(PlayerTimeController, Engine::Component) {
    REQUIRED(NameText);
    REQUIRED(TimeText);
    REQUIRED(FlagImage);
    FIELD(NormalNameTextColor);
    FIELD(HighlightedNameTextColor);
    FIELD(AudioEventOnAppear);
}

void CurrentPlaceUiController::OnUpdate() {
    // Once the race data reports a finish, the text keeps its last value, so bots that run on no
    // longer change the place shown.
    if (IsActiveAndEnabled() && !GameController->RunnerStateData->RaceData.IsFinished())
        CurrentPlaceText->SetValue(GetCurrentPlace());
}

int CurrentPlaceUiController::GetCurrentPlace() const {
    const float player = GameController->CharacterPathKinematics->WorldSpacePosition.z;
    // Strictly greater, so level runners do not push the player back. With the player at z 120 and
    // bots at 150, 120 and 90, one bot is ahead and the place is 2.
    const auto isAhead = [player](const auto& bot) { return bot->WorldSpacePosition.z > player; };
    return 1 + static_cast<int>(std::ranges::count_if(RaceBotsOf(*GameController), isAhead));
}

void PlayerMapController::OnRunStart(RunnerMode mode) {
    using enum RunnerMode;
    // In other modes the whole map is switched off, and OnUpdate then returns early.
    Owner().SetActive(mode == Race || mode == TimeTrial || mode == Survival);
    for (const auto& marker : BotImageTransform) marker->Owner().SetActive(mode == Race);
    ThreeCheckpointsPanel->SetActive(mode == TimeTrial);
    FourCheckpointsPanel->SetActive(mode == Survival);
}

void PlayerMapController::OnUpdate() {
    if (!IsActiveAndEnabled()) return;
    Place(*PlayerImageTransform, *GameController->CharacterPathKinematics);
    if (!GameController->RunMode().HasOpponents()) return;

    const auto bots = RaceBotsOf(*GameController);
    // Markers and bots are paired by index. There must be at least as many markers as bots, or
    // at() throws; surplus markers are not moved.
    for (size_t index = 0; index < bots.size(); ++index) Place(*BotImageTransform.at(index), *bots[index]);
}

void PlayerMapController::Place(Engine::RectTransform& marker, const AbstractCharacterPathKinematics& runner) const {
    const float trackLength = GameController->RunnerStateData->RaceData.TrackLength;
    // Both anchors get the same point, so the marker moves along the line without being stretched.
    // A runner at 250 on a track of 1000 sits at a height of 0.25.
    const Vector2 anchor{0.5f, Math::InverseLerp(0, trackLength, runner.RelativeZPosition())};
    marker.SetAnchors(anchor, anchor);
}

void BoosterUiController::SetInteractable(bool enable) {
    Button->SetInteractable(enable);
}

// Touches only the button of the chosen way to pay, while the checkmark is common to both.
void BoosterUiController::Toggle(bool active, bool forVideo) {
    (forVideo ? SelectVideoButton : SelectButton)->SetActive(!active);
    Checkmark->SetActive(active);
}

void BoosterUiController::ToggleGeneral(bool active) {
    Toggle(active, false);
    Toggle(active, true);
}

void BoosterUiController::SetPrice(int price) {
    PriceText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(price));
}

Engine::Transform& BoosterUiController::GetSelectButtonTransform() const {
    return SelectButton->GetTransform();
}

void PlayerTimeController::SetRunData(const RaceRunData& result) {
    ShowNameCutToFit(*NameText, result.PlayerName);
    NameText->SetColor(result.IsCurrentPlayer ? HighlightedNameTextColor : NormalNameTextColor);
    TimeText->SetContent(TimerTextHelper::GetTimeTextWithMiliseconds(result.Time));
    FlagImage->SetCountryCode(result.CountryCode);
}

} // namespace Korvalen::Brisklane
