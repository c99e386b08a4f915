#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/GameController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/pickups/EventPickups.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using enum LavaTokenState;

/// The shipped lava token on a run controller with only the run's data and a runner that stands at the origin.
class LavaTokenTest : public EngineTest {
protected:
    LavaTokenTest() {
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Game->RunnerStateData = &Run;
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        Runner->CharacterBoostController = Runner->Owner().AddComponent<CharacterBoostController>();
        Game->CharacterPathKinematics = Runner;
        Pools = Engine::SceneObject::Create("Pools")->AddComponent<TemplatePoolManager>();
        GameTime::Reset();
    }

    /// Spawned at this difficulty, `ahead` units in front of the runner.
    Ref<LavaTokenPickup> Token(int difficulty, float ahead = 40) {
        Run.Difficulty = difficulty;
        const auto token = Spawn("from: Placeables/Pickups/LavaToken")->GetComponent<LavaTokenPickup>();
        token->OnInit(*Pools);
        token->GetTransform().SetPosition({0, 0.8f, ahead});
        token->OnSpawn(*Pools);
        token->OnPlaced(PlaceableObject::PlaceableLocation::Low);
        return token;
    }

    void Checkpoint(int difficulty, const std::vector<Ref<LavaTokenPickup>>& tokens) {
        Run.Difficulty = difficulty;
        for (const auto& token : tokens) token->OnCheckpointTriggerEnter();
    }

    /// How many tokens the pick-up shows, by the scale of its second and third.
    static int Shown(const LavaTokenPickup& token) {
        int shown = 1;
        for (const char* path : {"Spin/Second", "Spin/Third"})
            shown += token.GetTransform().Find(path)->LocalScale().x > 0.5f;
        return shown;
    }

    /// Frames of 1/60 s, in which the run controller would update them.
    void Update(const std::vector<Ref<LavaTokenPickup>>& tokens, float seconds) const {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            for (const auto& token : tokens) token->OnUpdate(1.0f / 60, *Runner);
            Frames();
        }
    }

    RunnerStateData Run;
    Ref<GameController> Game;
    Ref<CharacterPathKinematics> Runner;
    Ref<TemplatePoolManager> Pools;
};

TEST_F(LavaTokenTest, ASpawnedTokenShowsAsManyAsTheDifficultyGives) {
    const struct {
        int Difficulty;
        LavaTokenState State;
        int Shown;
    } cases[] = {{0, Single, 1}, {1, Single, 1}, {2, Double, 2}, {3, Triple, 3}, {5, Triple, 3}};
    for (const auto& test : cases) {
        const auto token = Token(test.Difficulty);
        Frames();
        EXPECT_EQ(token->CurrentState(), test.State) << test.Difficulty;
        EXPECT_EQ(Shown(*token), test.Shown) << test.Difficulty;
    }
}

TEST_F(LavaTokenTest, ACheckpointUpgradesTheTokensInAWaveFromTheRunner) {
    const auto near = Token(1, 10), far = Token(1, 40);
    Checkpoint(2, {near, far});
    EXPECT_EQ(near->CurrentState(), WaitingForDoubleAnimation);

    Update({near, far}, 0.3f);
    EXPECT_EQ(near->CurrentState(), Double);
    EXPECT_EQ(far->CurrentState(), WaitingForDoubleAnimation);
    // A second checkpoint at the same difficulty does not start the far one's wait again.
    Checkpoint(2, {near, far});
    Update({near, far}, 0.4f);
    EXPECT_EQ(far->CurrentState(), Double);

    Checkpoint(3, {near, far});
    Update({near, far}, 1);
    EXPECT_EQ(near->CurrentState(), Triple);
    EXPECT_EQ(far->CurrentState(), Triple);
    EXPECT_EQ(Shown(*far), 3);
}

} // namespace
} // namespace Korvalen::Brisklane
