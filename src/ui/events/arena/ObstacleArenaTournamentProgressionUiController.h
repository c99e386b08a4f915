/*
 * Declares the controller that keeps the tournament's figures in two lists, those on a platform
 * and those in the helicopter, and runs the timed steps that take them from one to the other. The
 * gathering and the placeholder phase advance by the frame time, while drops, resolutions and
 * eliminations run as coroutine tasks. Methods that prepare a step take its counts or records; the
 * ones that then run it take no arguments and work from private fields, so the preparation has to
 * come first. The end of a step comes back through events without arguments, so a listener must
 * know which step it started.
 */
#pragma once

#include "data/modes/ObstacleArenaTournament.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "ui/events/arena/ObstacleArenaTournamentProgressionParts.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

#include <optional>
#include <vector>

namespace Korvalen::Engine {
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Timeline {
class TimelineDirector;
}

namespace Korvalen::Brisklane {

class GameActionButtonPlus;
class ObstacleArenaPlayersCounter;

/// The arena tournament's map: the player and his rivals gather in a stage's area, those who did not qualify drop
/// out, a helicopter carries the others to the next stage's platform, and each platform shows its stage's rewards.
/// It decides nothing: its state drives it and listens to its two events. Its sequences wait on engine time.
class ObstacleArenaTournamentProgressionUiController : public DynamicStateControllerUiBehaviour {
public:
    using Character = ObstacleArenaTournamentProgressionCharacter;
    using Platform = ObstacleArenaTournamentProgressionPlatform;
    using NpcData = ObstacleArenaTournamentProgressionNpcData;

    // Ties a transform to a place given as a share of the background rather than in pixels, so the
    // pair keeps its meaning when the background changes size.
    struct BackgroundMappedPoint {
        Ref<Engine::Transform> Target;
        Vector2 NormalizedPosition;
    };

    Ref<GameActionButtonPlus> CloseButton;
    Ref<Engine::RectTransform> Stage1CharactersArea;
    Ref<Engine::RectTransform> Stage2CharactersArea;
    Ref<Engine::RectTransform> Stage3CharactersArea;
    Ref<Engine::RectTransform> RewardCharactersArea;
    Ref<Character> PlayerCharacter;
    Ref<Timeline::TimelineDirector> ProgressionScreenTimelineDirector;
    Ref<Platform> Stage1RewardPlatform;
    Ref<Platform> Stage2RewardPlatform;
    Ref<Platform> Stage3RewardPlatform;
    Ref<Engine::SceneObject> AliveUiPanel;
    Ref<ObstacleArenaPlayersCounter> PlayersCounter;
    /// Figure record i is always shown by entry i.
    std::vector<Ref<Character>> CharactersPool;
    Ref<Engine::SceneObject> CrashedUiPanel;
    Ref<GameActionButtonPlus> WatchAdButton;
    Ref<GameActionButtonPlus> UseTicketButton;
    Ref<Engine::Text> TicketBalanceText;
    Ref<Engine::RectTransform> PlatformOneArea;
    Ref<Engine::RectTransform> PlatformTwoArea;
    Ref<Engine::RectTransform> PlatformThreeArea;
    Ref<Engine::RectTransform> BackgroundMappingSource;
    std::vector<BackgroundMappedPoint> BackgroundMappedPoints;

    /// Seconds between two reveals of the gathering, drawn from this range.
    float MinNpcRevealTime = 0.2f;
    float MaxNpcRevealTime = 0.4f;
    /// A reveal shows one more figure than the step drawn from this range.
    int MinNpcCountPerReveal = 0;
    // A drawn step of 0 shows one figure and a step of 1 shows two, so even the lowest default
    // draw moves the gathering forward.
    int MaxNpcCountPerReveal = 2;
    ObstacleArenaFigureScatter Scatter;
    float PlaceholderPhaseDuration = 3;
    float ChopperDropIntervalSeconds = 0.1f;
    float EliminationIntervalSeconds = 0.1f;

    /// A step of the screen's own sequence is over: the gathering, the placeholder, an elimination, a stage's
    /// resolution, or a drop that found the helicopter empty.
    Event<> StageAnimationFinished;
    /// Every figure that the helicopter dropped has landed.
    Event<> ChopperDropOffFinished;

    void Init();
    void OnUpdate() override;
    void SetTicketBalance(int balance);
    void SetPlayerCharacterSprite(int characterAnimationIndex);
    // The final reward may be an empty optional, which says that there is none; the three stage
    // lists are passed in every case.
    void SetPlatformRewards(const std::vector<Platform::RewardDisplayData>& stage1,
                            const std::vector<Platform::RewardDisplayData>& stage2,
                            const std::vector<Platform::RewardDisplayData>& stage3,
                            const std::optional<Platform::RewardDisplayData>& finalReward);
    // Stores the flag and does nothing else: the call itself neither stops nor resumes a sequence
    // or the timeline.
    void SetProgressionPaused(bool paused) { _progressionPaused = paused; }
    bool ProgressionPaused() const { return _progressionPaused; }
    void ShowAliveUi();
    void ShowCrashedUi(bool canUseTicket);
    void SetPlayersCount(int current, int total);

    void SetPlayerCharacterToArea(ObstacleArenaStage stage, bool playSpawnTimeline);
    void SetNonPlayerCharactersToArea(ObstacleArenaStage stage, const std::vector<NpcData>& records);
    void SetPlayerCharacterToCompletedStage(ObstacleArenaStage stage);
    void SetNonPlayerCharactersToCompletedStage(ObstacleArenaStage stage, const std::vector<NpcData>& records);
    void HideNonPlayerCharacters();
    void SetCompletedStageCharactersToChopper(const std::vector<NpcData>& records);
    void SetCompletedStageCharactersForElimination(ObstacleArenaStage stage, const std::vector<NpcData>& records,
                                                   int qualifiedCharactersCount);
    void SetPlayerCharacterToChopper();
    void RemoveCharacterFromTransitLists(Character& character);
    void MoveCharactersToChopper();
    std::vector<Vector2> GetNonPlayerCharacterNormalizedPositions(ObstacleArenaStage stage, int charactersCount) const;
    // Needs no screen: being static, it can supply an index while the records are still being
    // built.
    static int GetRandomBotSpriteIndex();
    Ref<Engine::RectTransform> GetCharactersAreaByStage(ObstacleArenaStage stage) const;
    Ref<Engine::RectTransform> GetPlatformAreaByStage(ObstacleArenaStage stage) const;

    void StartIntro(int newTargetPlayerCount);
    void SetNpcRevealTime();
    // Uses the length set on the screen, 3 seconds by default. StartPlaceholderPhaseDelay takes
    // another length for one run and leaves that setting alone.
    void StartPlaceholderPhaseAnimation() { StartPlaceholderPhaseDelay(PlaceholderPhaseDuration); }
    void StartPlaceholderPhaseDelay(float duration);
    void PrepareCompletedStageResolution(int qualifiedNonPlayerCharactersCount, int targetPlayersCount);
    void ResolveCompletedStageCharacters();
    // Comes before EliminateNonQualifiedCharacters, which has no parameter through which it could
    // learn how many figures drop out or what count to show afterwards.
    void PrepareElimination(int charactersToEliminate, int targetPlayersCount);
    void OnEliminationSignal();
    void EliminateNonQualifiedCharacters();
    // The records come as a pointer, so null can be passed here, unlike in
    // SetNonPlayerCharactersToArea; check it before reading through it.
    void PrepareDropOffStage(ObstacleArenaStage stage, const std::vector<NpcData>* records);
    void DropPlayersFromChopperToPlatform();

    void PlayProgressionScreenTimelineFromStart();
    void PlayProgressionScreenTimelineBookmark(const std::string& bookmarkName);
    void ResumeProgressionScreenTimeline();
    void StopProgressionScreenTimeline();
    void SetProgressionScreenTimelinePose(float time);

    // Hands out the live list, not a copy. A caller that moves or removes figures while walking
    // through it must copy it first, or its iterators may become invalid.
    const std::vector<Ref<Character>>& PlatformCharacters() const { return _platformCharacters; }
    const std::vector<Ref<Character>>& ChopperCharacters() const { return _chopperCharacters; }

protected:
    void OnCreated() override;

private:
    /// One running figure sequence: its generation tells the completions of a stopped run from the current one's.
    struct Sequence {
        Engine::Task<> Routine;
        // A run receives this number by value when it starts. One that was started with 3 and
        // reports while this holds 4 belongs to a stopped run.
        int Generation = 0;
        int Pending = 0;
    };

    void RegisterButtons();
    void MoveToPlatform(const Ref<Character>& character);
    void MoveToChopper(const Ref<Character>& character);
    // Takes references, so callers must have checked that both the figure and the area exist.
    void PlaceAt(Character& character, Engine::RectTransform& area, Vector2 local);
    void PlaceNonPlayerCharacters(ObstacleArenaStage stage, const std::vector<NpcData>& records);
    void UpdateIntro(float deltaTime);
    void ComputeNextRevealBatch();
    void UpdatePlaceholderPhase(float deltaTime);
    void ShowCountAfterElimination();
    void StopSequence(Sequence& sequence);
    // The event is a parameter because the sequences do not all end alike: landed figures are
    // announced by ChopperDropOffFinished, an elimination or a resolution by
    // StageAnimationFinished.
    void FinishStep(Sequence& sequence, int generation, Event<>& finished, bool updateCounter);
    void LayOutBackgroundPoints();
    // The list is taken by value on purpose: a coroutine keeps its own copy across its waits, so
    // changes to the member lists cannot disturb a run. A reference could dangle after the first
    // wait.
    Engine::Task<> RunDrop(std::vector<Ref<Character>> figures, int generation);
    Engine::Task<> RunResolution(std::vector<Ref<Character>> figures, int generation);
    Engine::Task<> RunElimination(std::vector<Ref<Character>> figures, int generation);
    // With no figure to wait for, the step still has to report its end, or a listener waiting for
    // it would never go on.
    Engine::Task<> FinishEmptyResolution(int generation);

    std::vector<Ref<Character>> _platformCharacters;
    std::vector<Ref<Character>> _chopperCharacters;
    bool _shouldPlayIntro = false;
    int _targetPlayerCount = 0;
    int _currentNpcRevealIndex = 0;
    int _maxNpcRevealIndex = 0;
    float _npcRevealTime = 0;
    float _npcRevealTimer = 0;
    int _totalPlayersCount = 0;
    int _playersCountAfterElimination = 0;
    bool _shouldUpdatePlaceholderPhaseTimer = false;
    float _placeholderPhaseTimer = 0;
    // Each sequence has its own generation and pending count, so stopping one leaves the numbers
    // of the other two alone.
    Sequence _drop, _elimination, _resolution;
    int _qualifiedNonPlayerCharactersToBoardCount = 0;
    ObstacleArenaStage _dropOffStage = ObstacleArenaStage::Stage1;
    // Held by value, so the caller's records need not outlive the preparation of the drop.
    std::vector<NpcData> _dropOffCharactersData;
    bool _progressionPaused = false;
    bool _eliminationSignalEnabled = false;
    // Starts at a size that no real background has, so the first comparison with an actual size
    // finds a difference.
    Vector2 _laidOutBackgroundSize{-1, -1};
};

} // namespace Korvalen::Brisklane
