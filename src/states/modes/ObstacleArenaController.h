/*
 * Declares the component that runs an arena's rival bots, from spawning to elimination. Its state
 * centres on lists that share the bot's index, so a bot's character and its path driver are found
 * at the same position. The managers and the lane setup start out null or zero and are passed in
 * through Init, which therefore comes before loading, placing or starting bots.
 */
#pragma once

#include "data/collection/TransportType.h"
#include "data/run/RunnerMode.h"
#include "engine/core/Event.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Korvalen::Engine {
class Camera;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterAnimationController;
class CharacterInstance;
class CharacterManager;
class CharacterPropsController;
class Character3DManager;
class GameController;
class GamePhysicsController;
class IntroController;
class LevelBlockBehaviour;
class ObstacleArenaBotPathKinematics;
class ObstacleArenaCollisionStack;
class ObstacleArenaManager;
// A scoped enum declared without a type is based on int, which lets the vectors below hold it by
// value. Its definition must keep int as the base.
enum class RunnerPathBotStrength;

/// Owns the rivals of an obstacle-arena run: spawns them, lines them up ahead of the player, drops them from the
/// sky with the player, updates them every frame, picks whom to eliminate and clears them away before the next run.
/// Outside an arena run it only keeps its bots deactivated.
class ObstacleArenaController : public Engine::Component {
public:
    static constexpr const char* Tag = "ObstacleArenaController";
    static constexpr const char* AirDropParachuteOutroShortTrigger = "ParachuteOutroShort";
    static constexpr float LaneWidthEpsilon = 0.0001f;

    // The field has the same name as its type and hides it inside the class, so types are written
    // with their namespace here and below.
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

    // The managers come in by reference and the matching fields are plain pointers, which own
    // nothing, so the managers must outlive their use here.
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
    // With the default height of 18 units and speed of 10 units a second, a steady descent takes
    // 1.8 seconds.
    void BeginAirDrop();
    void TryUpdateBots(float deltaTime, RunnerMode runnerMode, bool isTestMode, Engine::Camera* camera);
    void SetBotsActive(bool active);
    /// Bots marked for elimination that have not crashed yet.
    int PendingScheduledEliminationCount() const;
    // The result tells whether a bot was found, so check it before using the pointer. That pointer
    // is borrowed; the list below holds the Ref.
    bool TryGetNextBotForScheduledElimination(Brisklane::ObstacleArenaBotPathKinematics*& bot);
    bool TryGetFallbackBotForScheduledElimination(Brisklane::ObstacleArenaBotPathKinematics*& bot);
    // Returns the list itself, not a copy, so don't loop over it while calling something that adds
    // or removes bots.
    const std::vector<Ref<Brisklane::ObstacleArenaBotPathKinematics>>& BotPathKinematics() const;

private:
    // Keeps a value together with the index it belongs to, so the index isn't lost when entries
    // are reordered.
    struct BotStrengthRemainder {
        int Index = 0;
        float Value = 0;
    };

    int GetBotLane(int botIndex) const;
    // Each bot has a row of its own, bot 0 in row 0 and bot 3 in row 3, so two bots in the same
    // lane still differ in row.
    static int GetBotRow(int botIndex) { return botIndex; }
    static std::string GetRandomBotCharacterId(const std::vector<std::string>& ids);
    void TryAttachBotPropsController(Brisklane::CharacterInstance& character, int botIndex);
    std::vector<Brisklane::RunnerPathBotStrength> CreateBotStrengthAssignments(int botCount) const;
    std::vector<float> GetBotStrengthRatios() const;
    static void ShuffleBotStrengthAssignments(std::vector<Brisklane::RunnerPathBotStrength>& assignments);
    // Returns an int rather than a bool, so it can't be handed to std::sort directly; test the
    // result against zero.
    static int CompareBotStrengthRemainders(const BotStrengthRemainder& a, const BotStrengthRemainder& b);
    // Being static, it can't read the component's fields: run seed and bot index are what it is
    // given to tell bots apart.
    static int CreateBotRandomSeed(int runSeed, int botIndex);
    void PrepareRandomBotIndices(int botCount);
    Brisklane::ObstacleArenaBotPathKinematics* GetBotAtRandomizedIndex(int index) const;
    void RefreshLaneConfiguration(Brisklane::LevelBlockBehaviour* block);
    void EquipBotTransport(Brisklane::CharacterAnimationController& animation, TransportType transport);
    void HandleBotCrashed();
    void HandleBotAirDropFinished(Brisklane::ObstacleArenaBotPathKinematics* bot);
    void UnsubscribeFromBotEvents();
    void ResetBotPathKinematics();
    void DestroyInstantiatedBotPropsControllers();
    void DestroyInstantiatedBotPathKinematics();
    int CountPendingScheduledEliminations() const;

    std::vector<Ref<Brisklane::CharacterInstance>> BotInstances;
    // A separate list from the characters, with no promise that entry i belongs to bot i.
    std::vector<Ref<Brisklane::CharacterPropsController>> InstantiatedBotPropsControllers;
    /// In bot order: bot i drives `BotInstances`[i].
    std::vector<Ref<Brisklane::ObstacleArenaBotPathKinematics>> ObstacleArenaBotPathKinematics;
    // Stores positions, not pointers, so the entries make sense only while the bot list keeps its
    // size and order.
    std::vector<int> RandomCrashBotIndices;
    Brisklane::CharacterManager* CharacterManager = nullptr;
    Brisklane::Character3DManager* Character3DManager = nullptr;
    Brisklane::ObstacleArenaManager* ObstacleArenaManager = nullptr;
    int NumberOfBots = 0;
    // Zero until set, so any division by the lane count or width has to wait for real values.
    int NumberOfLanes = 0;
    float LaneWidth = 0;
};

} // namespace Korvalen::Brisklane
