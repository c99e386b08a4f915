/*
 * Runs the stage map: it gathers the rivals, plays out who stays and who boards the helicopter,
 * drops the passengers on a platform, and reports the end of a step through events. Two lists hold
 * who stands on a platform and who is aboard, and the steps take their figures from them. Drop,
 * elimination and resolution are coroutines with a generation number and a count of outstanding
 * figures; prepare calls supply the counts or the stage beforehand. Timeline markers, per-frame
 * timers and figure callbacks drive it forward, while Init and the crash panel cancel what is
 * under way.
 */
#include "ui/events/arena/ObstacleArenaTournamentProgressionUiController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Error.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"
#include "media/timeline/TimelineDirector.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "ui/events/arena/ObstacleArenaPlayersCounter.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/text/StringFormatHelper.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

using Character = ObstacleArenaTournamentProgressionCharacter;

void Remove(std::vector<Ref<Character>>& list, const Ref<Character>& character) {
    std::erase_if(list, [&](const Ref<Character>& entry) { return entry.Get() == character.Get(); });
}

bool Contains(const std::vector<Ref<Character>>& list, const Ref<Character>& character) {
    return std::ranges::any_of(list, [&](const Ref<Character>& entry) { return entry.Get() == character.Get(); });
}

} // namespace

DESCRIBE(ObstacleArenaTournamentProgressionUiController::BackgroundMappedPoint) {
    FIELD(Target);
    FIELD(NormalizedPosition);
}

// The panels, the counter and the player's figure are used without a test and must be set.
// References declared with FIELD may be missing and are tested before use, as are single empty
// entries in CharactersPool.
DESCRIBE(ObstacleArenaTournamentProgressionUiController, DynamicStateControllerUiBehaviour) {
    FIELD(CloseButton);
    REQUIRED(Stage1CharactersArea);
    REQUIRED(Stage2CharactersArea);
    REQUIRED(Stage3CharactersArea);
    REQUIRED(RewardCharactersArea);
    REQUIRED(PlayerCharacter);
    FIELD(ProgressionScreenTimelineDirector);
    FIELD(Stage1RewardPlatform);
    FIELD(Stage2RewardPlatform);
    FIELD(Stage3RewardPlatform);
    REQUIRED(AliveUiPanel);
    REQUIRED(PlayersCounter);
    FIELD(CharactersPool);
    REQUIRED(CrashedUiPanel);
    FIELD(WatchAdButton);
    FIELD(UseTicketButton);
    FIELD(TicketBalanceText);
    REQUIRED(PlatformOneArea);
    REQUIRED(PlatformTwoArea);
    REQUIRED(PlatformThreeArea);
    FIELD(BackgroundMappingSource);
    FIELD(BackgroundMappedPoints);
    FIELD(MinNpcRevealTime);
    FIELD(MaxNpcRevealTime);
    FIELD(MinNpcCountPerReveal);
    FIELD(MaxNpcCountPerReveal);
    FIELD(Scatter);
    FIELD(PlaceholderPhaseDuration);
    FIELD(ChopperDropIntervalSeconds);
    FIELD(EliminationIntervalSeconds);
    // The map's timeline calls these from its markers.
    METHOD(MoveCharactersToChopper);
    METHOD(SetPlayerCharacterToChopper);
    METHOD(ResumeProgressionScreenTimeline);
    METHOD(OnEliminationSignal);
    METHOD(DropPlayersFromChopperToPlatform);
}

void ObstacleArenaTournamentProgressionUiController::OnCreated() {
    DynamicStateControllerUiBehaviour::OnCreated();
    RegisterButtons();
}

void ObstacleArenaTournamentProgressionUiController::RegisterButtons() {
    if (CloseButton) CloseButton->RegisterClick(GameAction::Close);
    if (WatchAdButton) WatchAdButton->RegisterClick(GameAction::WatchVideo);
    if (UseTicketButton) UseTicketButton->RegisterClick(GameAction::PlayGame);
}

// Returns the map to its starting state. Stopping the sequences also outdates the callbacks of
// figures still playing, so they cannot report into the new run. Prepare calls have to come after
// this, as it clears their counts.
void ObstacleArenaTournamentProgressionUiController::Init() {
    RegisterButtons();
    _shouldPlayIntro = _shouldUpdatePlaceholderPhaseTimer = _progressionPaused = _eliminationSignalEnabled = false;
    for (Sequence* sequence : {&_drop, &_elimination, &_resolution}) StopSequence(*sequence);
    _qualifiedNonPlayerCharactersToBoardCount = _playersCountAfterElimination = 0;
    _platformCharacters.clear();
    _chopperCharacters.clear();
    _dropOffCharactersData.clear();
    // No real size equals this, so the call below lays the points out again even for an unchanged
    // rectangle.
    _laidOutBackgroundSize = {-1, -1};
    LayOutBackgroundPoints();
}

void ObstacleArenaTournamentProgressionUiController::OnUpdate() {
    LayOutBackgroundPoints();
    if (_progressionPaused) return;
    const float deltaTime = Engine::Time::Delta();
    UpdateIntro(deltaTime);
    UpdatePlaceholderPhase(deltaTime);
}

// Panels

void ObstacleArenaTournamentProgressionUiController::SetTicketBalance(int balance) {
    if (TicketBalanceText) TicketBalanceText->SetContent(StringFormatHelper::FormatCurrencyAmountShort(balance));
}

void ObstacleArenaTournamentProgressionUiController::SetPlayerCharacterSprite(int characterAnimationIndex) {
    PlayerCharacter->SetPlayerCharacterSprite(characterAnimationIndex);
}

void ObstacleArenaTournamentProgressionUiController::SetPlatformRewards(
    const std::vector<Platform::RewardDisplayData>& stage1, const std::vector<Platform::RewardDisplayData>& stage2,
    const std::vector<Platform::RewardDisplayData>& stage3,
    const std::optional<Platform::RewardDisplayData>& finalReward) {
    if (Stage1RewardPlatform) Stage1RewardPlatform->SetRewards(&stage1, nullptr);
    if (Stage2RewardPlatform) Stage2RewardPlatform->SetRewards(&stage2, nullptr);
    if (Stage3RewardPlatform) Stage3RewardPlatform->SetRewards(&stage3, finalReward ? &*finalReward : nullptr);
}

void ObstacleArenaTournamentProgressionUiController::ShowAliveUi() {
    AliveUiPanel->SetActive(true);
    CrashedUiPanel->SetActive(false);
}

void ObstacleArenaTournamentProgressionUiController::ShowCrashedUi(bool canUseTicket) {
    // The timeline, the sequences and both timers are stopped before the panels change, so a step
    // cut short by the crash does not report its end afterwards.
    StopProgressionScreenTimeline();
    for (Sequence* sequence : {&_drop, &_elimination, &_resolution}) StopSequence(*sequence);
    _shouldPlayIntro = _shouldUpdatePlaceholderPhaseTimer = false;
    AliveUiPanel->SetActive(false);
    CrashedUiPanel->SetActive(true);
    if (UseTicketButton) UseTicketButton->Owner().SetActive(canUseTicket);
    // Ticket and advert exclude each other. Without an advert button nothing was offered, so the
    // return also leaves out the video-offer event.
    if (!WatchAdButton) return;
    WatchAdButton->Owner().SetActive(!canUseTicket);
    if (!canUseTicket)
        ObstacleArenaBqEvents::AddObstacleArenaVideoOfferEvent("video-offers", "object-show",
                                                               "obstacle-arena-try-again");
}

void ObstacleArenaTournamentProgressionUiController::SetPlayersCount(int current, int total) {
    _totalPlayersCount = total;
    PlayersCounter->SetCount(current, total);
}

// Placing figures

Ref<Engine::RectTransform>
ObstacleArenaTournamentProgressionUiController::GetCharactersAreaByStage(ObstacleArenaStage stage) const {
    switch (stage) {
    case ObstacleArenaStage::Stage1: return Stage1CharactersArea;
    case ObstacleArenaStage::Stage2: return Stage2CharactersArea;
    case ObstacleArenaStage::Stage3: return Stage3CharactersArea;
    case ObstacleArenaStage::Reward: return RewardCharactersArea;
    }
    // Reached for a value outside the enumeration. SetPlayerCharacterToArea turns it into an
    // exception, while the completed-stage setters leave the player where it is and hide the
    // rivals.
    return nullptr;
}

Ref<Engine::RectTransform>
ObstacleArenaTournamentProgressionUiController::GetPlatformAreaByStage(ObstacleArenaStage stage) const {
    switch (stage) {
    case ObstacleArenaStage::Stage1: return PlatformOneArea;
    case ObstacleArenaStage::Stage2: return PlatformTwoArea;
    case ObstacleArenaStage::Stage3:
    case ObstacleArenaStage::Reward: return PlatformThreeArea;
    }
    return nullptr;
}

// Together with MoveToChopper this keeps a figure in at most one of the two lists, and there once.
// A new figure goes to the end and one already present keeps its place, so the order is that of
// arrival, which elimination and boarding depend on.
void ObstacleArenaTournamentProgressionUiController::MoveToPlatform(const Ref<Character>& character) {
    if (!character) return;
    Remove(_chopperCharacters, character);
    if (!Contains(_platformCharacters, character)) _platformCharacters.push_back(character);
}

void ObstacleArenaTournamentProgressionUiController::MoveToChopper(const Ref<Character>& character) {
    if (!character) return;
    Remove(_platformCharacters, character);
    if (!Contains(_chopperCharacters, character)) _chopperCharacters.push_back(character);
}

void ObstacleArenaTournamentProgressionUiController::RemoveCharacterFromTransitLists(Character& character) {
    const Ref<Character> figure(&character);
    Remove(_platformCharacters, figure);
    Remove(_chopperCharacters, figure);
}

// Goes through world space, so the figure need not be a child of the area: SetPosition converts
// the point into the space of the parent it has.
void ObstacleArenaTournamentProgressionUiController::PlaceAt(Character& character, Engine::RectTransform& area,
                                                             Vector2 local) {
    character.SetPosition(area.TransformPoint({local.x, local.y, 0}));
}

void ObstacleArenaTournamentProgressionUiController::SetPlayerCharacterToArea(ObstacleArenaStage stage,
                                                                              bool playSpawnTimeline) {
    const Ref<Engine::RectTransform> area = GetCharactersAreaByStage(stage);
    if (!area) throw Engine::OutOfRangeError("stage: {}", static_cast<int>(stage));
    area->Owner().SetActive(true);
    PlayerCharacter->SetActive(true);
    PlaceAt(*PlayerCharacter, *area, ObstacleArenaFigureScatter::PlayerPosition(area->LocalRect()));
    if (playSpawnTimeline) PlayerCharacter->PlaySpawnTimeline();
    MoveToPlatform(PlayerCharacter);
}

// Pairs the pool with the records by index. With 5 figures and 3 records, figures 0 to 2 are
// placed, and 3 and 4 are hidden and taken off both lists. Records beyond the pool are ignored,
// and an empty pool entry uses up its record.
void ObstacleArenaTournamentProgressionUiController::PlaceNonPlayerCharacters(ObstacleArenaStage stage,
                                                                              const std::vector<NpcData>& records) {
    const Ref<Engine::RectTransform> area = GetCharactersAreaByStage(stage);
    for (int i = 0; i < std::ssize(CharactersPool); ++i) {
        const Ref<Character>& figure = CharactersPool[i];
        if (!figure) continue;
        if (i >= std::ssize(records)) {
            figure->SetActive(false);
            RemoveCharacterFromTransitLists(*figure);
            continue;
        }
        if (!area) throw Engine::OutOfRangeError("stage: {}", static_cast<int>(stage));
        figure->SetActive(true);
        PlaceAt(*figure, *area,
                ObstacleArenaFigureScatter::NormalizedToLocal(area->LocalRect(), records[i].NormalizedPosition));
        figure->SetBotCharacterSprite(records[i].BotSpriteIndex);
        MoveToPlatform(figure);
    }
}

void ObstacleArenaTournamentProgressionUiController::SetNonPlayerCharactersToArea(ObstacleArenaStage stage,
                                                                                  const std::vector<NpcData>& records) {
    PlaceNonPlayerCharacters(stage, records);
}

void ObstacleArenaTournamentProgressionUiController::SetPlayerCharacterToCompletedStage(ObstacleArenaStage stage) {
    const Ref<Engine::RectTransform> area = GetCharactersAreaByStage(stage);
    if (!area) return;
    PlayerCharacter->SetActive(true);
    PlaceAt(*PlayerCharacter, *area, ObstacleArenaFigureScatter::PlayerPosition(area->LocalRect()));
    MoveToPlatform(PlayerCharacter);
}

void ObstacleArenaTournamentProgressionUiController::SetNonPlayerCharactersToCompletedStage(
    ObstacleArenaStage stage, const std::vector<NpcData>& records) {
    if (!GetCharactersAreaByStage(stage)) return HideNonPlayerCharacters();
    PlaceNonPlayerCharacters(stage, records);
}

void ObstacleArenaTournamentProgressionUiController::HideNonPlayerCharacters() {
    for (const Ref<Character>& figure : CharactersPool) {
        if (!figure) continue;
        figure->SetActive(false);
        RemoveCharacterFromTransitLists(*figure);
    }
}

// Puts the figures aboard without an animation. They stay hidden in the chopper list with their
// picture already set, and RunDrop switches them on when their drop starts.
void ObstacleArenaTournamentProgressionUiController::SetCompletedStageCharactersToChopper(
    const std::vector<NpcData>& records) {
    for (int i = 0; i < std::ssize(CharactersPool); ++i) {
        const Ref<Character>& figure = CharactersPool[i];
        if (!figure) continue;
        figure->SetActive(false);
        if (i < std::ssize(records)) {
            figure->SetBotCharacterSprite(records[i].BotSpriteIndex);
            MoveToChopper(figure);
        } else {
            RemoveCharacterFromTransitLists(*figure);
        }
    }
}

// Sets the scene for an elimination: the first records are the qualified ones, already aboard and
// hidden, and the rest stand on the platform. With 7 records and 4 qualified, figures 0 to 3 are
// aboard and 4 to 6 are placed. The count is capped at the number of records.
void ObstacleArenaTournamentProgressionUiController::SetCompletedStageCharactersForElimination(
    ObstacleArenaStage stage, const std::vector<NpcData>& records, int qualifiedCharactersCount) {
    const int qualified = std::min<int>(qualifiedCharactersCount, std::ssize(records));
    const Ref<Engine::RectTransform> area = GetCharactersAreaByStage(stage);
    for (int i = 0; i < std::ssize(CharactersPool); ++i) {
        const Ref<Character>& figure = CharactersPool[i];
        if (!figure) continue;
        if (i >= std::ssize(records)) {
            figure->SetActive(false);
            RemoveCharacterFromTransitLists(*figure);
            continue;
        }
        if (!area) throw Engine::OutOfRangeError("stage: {}", static_cast<int>(stage));
        figure->SetParent(*area);
        figure->SetBotCharacterSprite(records[i].BotSpriteIndex);
        if (i < qualified) {
            figure->SetActive(false);
            MoveToChopper(figure);
        } else {
            figure->SetActive(true);
            PlaceAt(*figure, *area,
                    ObstacleArenaFigureScatter::NormalizedToLocal(area->LocalRect(), records[i].NormalizedPosition));
            MoveToPlatform(figure);
        }
    }
}

void ObstacleArenaTournamentProgressionUiController::SetPlayerCharacterToChopper() {
    PlayerCharacter->SetActive(false);
    MoveToChopper(PlayerCharacter);
}

void ObstacleArenaTournamentProgressionUiController::MoveCharactersToChopper() {
    // A copy, because MoveToChopper erases from _platformCharacters and would invalidate a loop
    // over that list itself.
    const std::vector<Ref<Character>> snapshot = _platformCharacters;
    for (const Ref<Character>& figure : snapshot) {
        if (!figure) continue;
        figure->PlayJumpIntoHeli();
        // The figure counts as aboard as soon as its jump starts. No callback is given, so this
        // step raises no event.
        MoveToChopper(figure);
    }
}

std::vector<Vector2>
ObstacleArenaTournamentProgressionUiController::GetNonPlayerCharacterNormalizedPositions(ObstacleArenaStage stage,
                                                                                         int charactersCount) const {
    const Ref<Engine::RectTransform> area = GetCharactersAreaByStage(stage);
    if (!area) throw Engine::OutOfRangeError("stage: {}", static_cast<int>(stage));
    return Scatter.NormalizedPositions(area->LocalRect(), charactersCount);
}

// The upper bound has to be exclusive: the bot pictures run from 0 to 3, and SetBotCharacterSprite
// throws for 4.
int ObstacleArenaTournamentProgressionUiController::GetRandomBotSpriteIndex() {
    return Engine::Random::Range(0, Character::BotSpritesCount);
}

// The gathering and the placeholder

void ObstacleArenaTournamentProgressionUiController::StartIntro(int newTargetPlayerCount) {
    _shouldPlayIntro = true;
    _targetPlayerCount = newTargetPlayerCount;
    _npcRevealTimer = 0;
    _currentNpcRevealIndex = 0;
    SetNpcRevealTime();
    ComputeNextRevealBatch();
}

void ObstacleArenaTournamentProgressionUiController::SetNpcRevealTime() {
    _npcRevealTime = Engine::Random::Range(MinNpcRevealTime, std::max(MinNpcRevealTime, MaxNpcRevealTime));
}

// Fixes the last pool index of the next batch, inclusive. The player is part of the target, so the
// rivals make up one less: a target of 8 with a pool of 10 gives a cap of 7 and a last index of at
// most 6. A target of 1 gives -1, and nobody is revealed.
void ObstacleArenaTournamentProgressionUiController::ComputeNextRevealBatch() {
    const int cap = std::min<int>(std::ssize(CharactersPool), std::max(0, _targetPlayerCount - 1));
    const int step =
        Engine::Random::Range(MinNpcCountPerReveal, std::max(MinNpcCountPerReveal, MaxNpcCountPerReveal) + 1);
    _maxNpcRevealIndex = std::min(_currentNpcRevealIndex + step, cap - 1);
}

void ObstacleArenaTournamentProgressionUiController::UpdateIntro(float deltaTime) {
    if (!_shouldPlayIntro) return;
    _npcRevealTimer += deltaTime;
    if (_npcRevealTimer <= _npcRevealTime) return;
    SetNpcRevealTime();
    _npcRevealTimer = 0;
    for (; _currentNpcRevealIndex <= _maxNpcRevealIndex; ++_currentNpcRevealIndex) {
        const Ref<Character>& figure = CharactersPool.at(_currentNpcRevealIndex);
        if (!figure) continue;
        figure->SetActive(true);
        figure->PlaySpawnTimeline();
        MoveToPlatform(figure);
    }
    // The index now equals the number of pool entries gone through, and the player adds one: after
    // entries 0 to 2 it is 3 and the counter shows 4. The upper bound keeps the number from
    // passing the target.
    const int shown = std::min(_currentNpcRevealIndex + 1, std::max(_targetPlayerCount, 1));
    PlayersCounter->SetCount(shown, _targetPlayerCount);
    if (shown < _targetPlayerCount && _currentNpcRevealIndex < std::ssize(CharactersPool))
        return ComputeNextRevealBatch();
    // A pool too small to reach the target ends the gathering as well, with what it has.
    _shouldPlayIntro = false;
    PlayersCounter->SetCount(_targetPlayerCount, _targetPlayerCount);
    // Started before the event, so a handler that stops the timeline or jumps to a bookmark has
    // the last word.
    PlayProgressionScreenTimelineFromStart();
    StageAnimationFinished.Raise();
}

void ObstacleArenaTournamentProgressionUiController::StartPlaceholderPhaseDelay(float duration) {
    _placeholderPhaseTimer = duration;
    _shouldUpdatePlaceholderPhaseTimer = true;
}

void ObstacleArenaTournamentProgressionUiController::UpdatePlaceholderPhase(float deltaTime) {
    if (!_shouldUpdatePlaceholderPhaseTimer) return;
    _placeholderPhaseTimer -= deltaTime;
    if (_placeholderPhaseTimer > 0) return;
    // Cleared before the event, since a handler that starts another delay would otherwise have it
    // switched off again.
    _shouldUpdatePlaceholderPhaseTimer = false;
    StageAnimationFinished.Raise();
}

// The figure sequences. A stopped sequence starts no more figures, and the completions of its figures that are still
// playing count for nothing, so that a step raises its event once at most.

void ObstacleArenaTournamentProgressionUiController::StopSequence(Sequence& sequence) {
    sequence.Routine.Stop();
    sequence.Routine = {};
    // Stopping the routine does not stop the figures that are already playing. Their callbacks
    // carry the old number and are turned away in FinishStep, so a new routine must be given the
    // number read after this call.
    ++sequence.Generation;
    sequence.Pending = 0;
}

void ObstacleArenaTournamentProgressionUiController::ShowCountAfterElimination() {
    PlayersCounter->SetCount(_playersCountAfterElimination, _totalPlayersCount);
}

// Counts one figure as done and raises the event with the last one. With 3 pending, the first two
// calls leave 2 and 1 and return; the third reaches 0 and finishes the step. Calls from an
// outdated generation change nothing.
void ObstacleArenaTournamentProgressionUiController::FinishStep(Sequence& sequence, int generation, Event<>& finished,
                                                                bool updateCounter) {
    if (generation != sequence.Generation) return;
    if (--sequence.Pending > 0) return;
    // Closing the generation before the event turns away late calls, and a handler may start the
    // same sequence afresh without its new state being overwritten here.
    ++sequence.Generation;
    sequence.Pending = 0;
    if (updateCounter) ShowCountAfterElimination();
    finished.Raise();
}

void ObstacleArenaTournamentProgressionUiController::PrepareCompletedStageResolution(
    int qualifiedNonPlayerCharactersCount, int targetPlayersCount) {
    _qualifiedNonPlayerCharactersToBoardCount = qualifiedNonPlayerCharactersCount;
    _playersCountAfterElimination = targetPlayersCount;
}

void ObstacleArenaTournamentProgressionUiController::ResolveCompletedStageCharacters() {
    // A copy, because the routine takes figures off the list while it runs over several frames.
    std::vector<Ref<Character>> snapshot = _platformCharacters;
    StopSequence(_resolution);
    // The whole list is counted up front. A figure without a timeline reports at once, and
    // counting one at a time would end the step while others still wait.
    _resolution.Pending = static_cast<int>(snapshot.size());
    if (snapshot.empty()) {
        _resolution.Routine = StartRoutine(FinishEmptyResolution(_resolution.Generation));
        return;
    }
    _resolution.Routine = StartRoutine(RunResolution(std::move(snapshot), _resolution.Generation));
}

Engine::Task<> ObstacleArenaTournamentProgressionUiController::FinishEmptyResolution(int generation) {
    ShowCountAfterElimination();
    co_await Engine::NextFrame();
    if (generation != _resolution.Generation) co_return;
    ++_resolution.Generation;
    StageAnimationFinished.Raise();
}

// Takes the figures in list order. The player boards in any case and uses up none of the qualified
// places: with the player, 4 rivals and 2 places, the first two rivals board and the other two are
// eliminated. The list is passed by value because the coroutine outlives its caller's locals.
Engine::Task<> ObstacleArenaTournamentProgressionUiController::RunResolution(std::vector<Ref<Character>> figures,
                                                                             int generation) {
    int boarded = 0;
    for (size_t i = 0; i < figures.size(); ++i) {
        if (i > 0) co_await Engine::Seconds(EliminationIntervalSeconds);
        // Tested after the wait, during which the sequence may have been stopped or started again.
        if (generation != _resolution.Generation) co_return;
        const Ref<Character> figure = figures[i];
        if (!figure) {
            // The entry was counted in Pending, so it has to be reported too, or the step would
            // not end.
            FinishStep(_resolution, generation, StageAnimationFinished, true);
            continue;
        }
        const bool isPlayer = figure.Get() == PlayerCharacter.Get();
        if (isPlayer || boarded < _qualifiedNonPlayerCharactersToBoardCount) {
            if (!isPlayer) ++boarded;
            MoveToChopper(figure);
            figure->PlayJumpIntoHeli(
                [this, generation] { FinishStep(_resolution, generation, StageAnimationFinished, true); });
        } else {
            Remove(_platformCharacters, figure);
            figure->PlayEliminated([this, generation, figure] {
                // Hidden first, so that the last figure is gone when the event is raised.
                if (figure) figure->SetActive(false);
                FinishStep(_resolution, generation, StageAnimationFinished, true);
            });
        }
    }
}

void ObstacleArenaTournamentProgressionUiController::PrepareElimination(int charactersToEliminate,
                                                                        int targetPlayersCount) {
    // Until the signal comes, Pending holds the number wanted, not a count of running figures.
    // StopSequence sets it to 0, so Init or a crash in between discards the request.
    _elimination.Pending = charactersToEliminate;
    _playersCountAfterElimination = targetPlayersCount;
}

void ObstacleArenaTournamentProgressionUiController::OnEliminationSignal() {
    if (_eliminationSignalEnabled) EliminateNonQualifiedCharacters();
}

// Picks from the end of the list, so the figures that arrived last go first, and passes over the
// player. With the player, a, b, c and d on the platform and 2 wanted, d and c are picked. If
// fewer rivals stand there than wanted, they are all picked.
void ObstacleArenaTournamentProgressionUiController::EliminateNonQualifiedCharacters() {
    std::vector<Ref<Character>> picked;
    // Read before StopSequence below, which resets it to 0.
    const int wanted = _elimination.Pending;
    for (auto entry = _platformCharacters.rbegin(); entry != _platformCharacters.rend(); ++entry) {
        if (std::ssize(picked) >= wanted) break;
        if (!*entry || entry->Get() == PlayerCharacter.Get()) continue;
        picked.push_back(*entry);
    }
    if (picked.empty()) {
        _elimination.Pending = 0;
        ShowCountAfterElimination();
        StageAnimationFinished.Raise();
        return;
    }
    StopSequence(_elimination);
    // The number picked, not the number wanted: waiting for figures that are not there would keep
    // the step open.
    _elimination.Pending = static_cast<int>(picked.size());
    _elimination.Routine = StartRoutine(RunElimination(std::move(picked), _elimination.Generation));
}

Engine::Task<> ObstacleArenaTournamentProgressionUiController::RunElimination(std::vector<Ref<Character>> figures,
                                                                              int generation) {
    for (size_t i = 0; i < figures.size(); ++i) {
        if (i > 0) co_await Engine::Seconds(EliminationIntervalSeconds);
        if (generation != _elimination.Generation) co_return;
        const Ref<Character> figure = figures[i];
        Remove(_platformCharacters, figure);
        figure->PlayEliminated([this, generation, figure] {
            if (figure) figure->SetActive(false);
            FinishStep(_elimination, generation, StageAnimationFinished, true);
        });
    }
}

void ObstacleArenaTournamentProgressionUiController::PrepareDropOffStage(ObstacleArenaStage stage,
                                                                         const std::vector<NpcData>* records) {
    _dropOffStage = stage;
    _dropOffCharactersData = records ? *records : std::vector<NpcData>();
}

// Puts the passengers in their places on the platform first, then lets RunDrop release them one by
// one. PrepareDropOffStage has to have chosen the stage. The points are scattered anew here, with
// the player in the middle.
void ObstacleArenaTournamentProgressionUiController::DropPlayersFromChopperToPlatform() {
    std::vector<Ref<Character>> snapshot = _chopperCharacters;
    if (snapshot.empty()) {
        StageAnimationFinished.Raise();
        return;
    }
    StopSequence(_drop);
    _drop.Pending = static_cast<int>(snapshot.size());

    // Without an area the figures keep their places and still drop.
    if (const Ref<Engine::RectTransform> area = GetPlatformAreaByStage(_dropOffStage)) {
        const Rect rect = area->LocalRect();
        // Empty entries differ from the player and are counted too, so there may be more points
        // than needed but not fewer, and the checked access below stays in range.
        const int rivals = static_cast<int>(std::ranges::count_if(
            snapshot, [&](const Ref<Character>& figure) { return figure.Get() != PlayerCharacter.Get(); }));
        const std::vector<Vector2> points = Scatter.NormalizedPositions(rect, rivals);
        size_t next = 0;
        for (const Ref<Character>& figure : snapshot) {
            if (!figure) continue;
            // The parent comes first, since SetPosition sets the depth to 0 relative to the parent
            // the figure has at that moment.
            figure->SetParent(*area);
            const bool isPlayer = figure.Get() == PlayerCharacter.Get();
            const Vector2 local = isPlayer ? ObstacleArenaFigureScatter::PlayerPosition(rect)
                                           : ObstacleArenaFigureScatter::NormalizedToLocal(rect, points.at(next++));
            PlaceAt(*figure, *area, local);
        }
    }
    _drop.Routine = StartRoutine(RunDrop(std::move(snapshot), _drop.Generation));
}

Engine::Task<> ObstacleArenaTournamentProgressionUiController::RunDrop(std::vector<Ref<Character>> figures,
                                                                       int generation) {
    for (size_t i = 0; i < figures.size(); ++i) {
        if (i > 0) co_await Engine::Seconds(ChopperDropIntervalSeconds);
        if (generation != _drop.Generation) co_return;
        const Ref<Character> figure = figures[i];
        if (!figure) {
            FinishStep(_drop, generation, ChopperDropOffFinished, false);
            continue;
        }
        // Passengers put aboard by the completed-stage setters or by SetPlayerCharacterToChopper
        // are hidden until now and have to be switched on before their timeline plays.
        figure->SetActive(true);
        MoveToPlatform(figure);
        figure->PlayDropFromHeli([this, generation] { FinishStep(_drop, generation, ChopperDropOffFinished, false); });
    }
}

// The map's timeline

void ObstacleArenaTournamentProgressionUiController::PlayProgressionScreenTimelineFromStart() {
    if (ProgressionScreenTimelineDirector) ProgressionScreenTimelineDirector->Player().PlayFromStart();
}

void ObstacleArenaTournamentProgressionUiController::PlayProgressionScreenTimelineBookmark(
    const std::string& bookmarkName) {
    if (ProgressionScreenTimelineDirector) ProgressionScreenTimelineDirector->Player().PlayBookmark(bookmarkName);
}

void ObstacleArenaTournamentProgressionUiController::ResumeProgressionScreenTimeline() {
    if (ProgressionScreenTimelineDirector) ProgressionScreenTimelineDirector->Player().Play();
}

void ObstacleArenaTournamentProgressionUiController::StopProgressionScreenTimeline() {
    if (ProgressionScreenTimelineDirector) ProgressionScreenTimelineDirector->Player().Stop();
}

// Shows the map as it stands at the given time and holds it there. Evaluate follows SetTime so
// that the pose is that of the new time; ResumeProgressionScreenTimeline sets it running again.
void ObstacleArenaTournamentProgressionUiController::SetProgressionScreenTimelinePose(float time) {
    if (!ProgressionScreenTimelineDirector) return;
    Timeline::ITimelineDirector& player = ProgressionScreenTimelineDirector->Player();
    player.SetTime(time);
    player.Evaluate();
    player.Pause();
}

void ObstacleArenaTournamentProgressionUiController::LayOutBackgroundPoints() {
    if (!BackgroundMappingSource || BackgroundMappedPoints.empty()) return;
    const Rect rect = BackgroundMappingSource->LocalRect();
    // A rectangle that has no size yet is not remembered, so the next update tries again.
    if (rect.width <= 0 || rect.height <= 0 || rect.Size() == _laidOutBackgroundSize) return;
    _laidOutBackgroundSize = rect.Size();
    for (const BackgroundMappedPoint& point : BackgroundMappedPoints) {
        if (!point.Target) continue;
        const Vector2 local = ObstacleArenaFigureScatter::NormalizedToLocal(rect, point.NormalizedPosition);
        const Vector3 world = BackgroundMappingSource->TransformPoint({local.x, local.y, 0});
        // The target keeps its own depth; x and y follow the source, where 0.25 on a width of 1920
        // lies 480 from the left edge.
        point.Target->SetPosition({world.x, world.y, point.Target->Position().z});
    }
}

} // namespace Korvalen::Brisklane
