#pragma once

#include "data/collection/TransportType.h"
#include "data/run/RunnerMode.h"
#include "engine/core/Event.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Camera;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterInstance;
class CharacterManager;
class CharacterPropsController;
class Character3DManager;
class GameController;
class GamePhysicsController;
class IntroController;
class LevelBlockBehaviour;
class MainCharacterAnimationController;
class ObstacleArenaBotPathKinematics;
class ObstacleArenaCollisionStack;
class ObstacleArenaManager;
class TransportData;
enum class RunnerPathBotStrength;

/// Owns the rivals of an obstacle-arena run: spawns them, lines them up ahead of the player, drops them from the
/// sky with the player, updates them every frame, picks whom to eliminate and clears them away before the next run.
/// Outside an arena run it only keeps its bots deactivated.
class ObstacleArenaController : public Engine::Component {
public:
    static constexpr const char* Tag = "ObstacleArenaController";
    static constexpr const char* AirDropParachuteOutroShortTrigger = "ParachuteOutroShort";
    static constexpr float LaneWidthEpsilon = 0.0001f;

    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::GamePhysicsController> GamePhysicsController;
    Ref<Brisklane::IntroController> IntroController;
    Ref<Brisklane::ObstacleArenaBotPathKinematics> ObstacleArenaBotPathKinematicTemplate;
    Ref<Brisklane::CharacterPropsController> ObstacleArenaBotPropsControllerTemplate;
    Ref<Engine::Transform> SpawnedBotsParent;
    /// Where the bots and the player start their descent, in units above the road.
    float AirDropSpawnHeight = 18;
    /// Units a second.
    float AirDropFallSpeed = 10;

    /// Raised when any bot crashes.
    Event<> BotCrashed;

    ObstacleArenaController();
    ~ObstacleArenaController() override;

    void Init(Brisklane::CharacterManager& characterManager, Brisklane::Character3DManager& character3DManager,
              Brisklane::ObstacleArenaManager& obstacleArenaManager, int numberOfBots, int numberOfLanes,
              float laneWidth);
    void ClearBots();
    void LoadBots();
    void PrewarmRunnerPathPolicy(Brisklane::LevelBlockBehaviour* activeBlock);
    void SetBotsInitialPathMesh(Brisklane::LevelBlockBehaviour* activeBlock);
    void PositionBots(Vector3 playerWorldPosition);
    void TryStartBots(RunnerMode runnerMode, bool isTestMode, IntroType introType, int introIndex,
                      const std::vector<Ref<Brisklane::CharacterInstance>>& botCharacters);
    void BeginAirDrop();
    void TryUpdateBots(float deltaTime, RunnerMode runnerMode, bool isTestMode, Engine::Camera* camera);
    void SetBotsActive(bool active);
    /// Bots marked for elimination that have not crashed yet.
    int PendingScheduledEliminationCount() const;
    bool TryGetNextBotForScheduledElimination(Brisklane::ObstacleArenaBotPathKinematics*& bot);
    bool TryGetFallbackBotForScheduledElimination(Brisklane::ObstacleArenaBotPathKinematics*& bot);
    const std::vector<Ref<Brisklane::ObstacleArenaBotPathKinematics>>& BotPathKinematics() const;
    const std::vector<Ref<Brisklane::CharacterInstance>>& Bots() const { return BotInstances; }
    /// Bot 0 takes the last lane, bot 1 the one before, wrapping round.
    int GetBotLane(int botIndex) const;
    /// The strengths of the configured ratios by largest remainders, shuffled.
    std::vector<Brisklane::RunnerPathBotStrength> CreateBotStrengthAssignments(int botCount) const;
    /// Wraps round in 32 bits.
    static int CreateBotRandomSeed(int runSeed, int botIndex);

private:
    struct BotStrengthRemainder {
        int Index = 0;
        float Value = 0;
    };

    static int GetBotRow(int botIndex) { return botIndex; }
    static std::string GetRandomBotCharacterId(const std::vector<std::string>& ids);
    void TryAttachBotPropsController(Brisklane::CharacterInstance& character, int botIndex);
    std::vector<float> GetBotStrengthRatios() const;
    static void ShuffleBotStrengthAssignments(std::vector<Brisklane::RunnerPathBotStrength>& assignments);
    static int CompareBotStrengthRemainders(const BotStrengthRemainder& a, const BotStrengthRemainder& b);
    void PrepareRandomBotIndices(int botCount);
    Brisklane::ObstacleArenaBotPathKinematics* GetBotAtRandomizedIndex(int index) const;
    void RefreshLaneConfiguration(Brisklane::LevelBlockBehaviour* block);
    void InitBotCollisionStacks();
    static void EquipBotTransport(Brisklane::MainCharacterAnimationController& animation,
                                  const TransportData& transport);
    void HandleBotCrashed();
    void HandleBotAirDropFinished(Brisklane::ObstacleArenaBotPathKinematics* bot);
    void UnsubscribeFromBotEvents();
    void ResetBotPathKinematics();
    void DestroyInstantiatedBotPropsControllers();
    void DestroyInstantiatedBotPathKinematics();
    int CountPendingScheduledEliminations() const;

    std::vector<Ref<Brisklane::CharacterInstance>> BotInstances;
    /// Shared by every bot of the run.
    std::unique_ptr<ObstacleArenaCollisionStack> _collisionStack;
    /// While the bots are walked, clearing them waits.
    int _walkingBots = 0;
    bool _clearRequested = false;
    std::vector<Ref<Brisklane::CharacterPropsController>> InstantiatedBotPropsControllers;
    /// In bot order: bot i drives `BotInstances`[i].
    std::vector<Ref<Brisklane::ObstacleArenaBotPathKinematics>> ObstacleArenaBotPathKinematics;
    std::vector<int> RandomCrashBotIndices;
    Brisklane::CharacterManager* CharacterManager = nullptr;
    Brisklane::Character3DManager* Character3DManager = nullptr;
    Brisklane::ObstacleArenaManager* ObstacleArenaManager = nullptr;
    int NumberOfBots = 0;
    int NumberOfLanes = 0;
    float LaneWidth = 0;
};

} // namespace Korvalen::Brisklane
