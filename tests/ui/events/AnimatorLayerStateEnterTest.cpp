/*
 * Drives a small animator from its entry into its first state through one trigger and back, and
 * checks what its state-enter behaviour tells a listener. The animator is built anew from text for
 * each test and moves only when the test calls Update, so the times passed there decide which
 * states are entered.
 */
#include "ui/events/AnimatorLayerStateEnter.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using namespace Engine;

class AnimatorLayerStateEnterTest : public EngineTest {
protected:
    void SetUp() override {
        AddContent("Shuffle", R"(
Animator:
  Controller:
    Triggers: [Go]
    Behaviours: AnimatorLayerStateEnter
    States:
      Idle: {To: TransitionState if Go}
      TransitionState: {Length: 0.5, To: Idle}
)");
        Shuffle = Instantiate(Assets::Load<SceneObject>("Shuffle"));
        Machine = Shuffle->GetComponent<Animator>();
    }

    Ref<SceneObject> Shuffle;
    Ref<Animator> Machine;
};

TEST_F(AnimatorLayerStateEnterTest, TellsEachStateEnteredInOrderAndNeedsNoListener) {
    AnimatorLayerStateEnter* relay = Machine->GetBehaviour<AnimatorLayerStateEnter>();
    ASSERT_NE(relay, nullptr);
    Machine->Update(0.1f); // entering the first state with nobody listening
    std::vector<int> entered;
    relay->StateEntered.Add(nullptr, [&](int hash) { entered.push_back(hash); });
    Machine->SetTrigger(Animator::StringToHash("Go"));
    Machine->Update(0.1f);
    // TransitionState lasts 0.5 s, so this update carries the animator back into Idle. The first
    // Idle is missing from the list because the listener came after it.
    Machine->Update(0.5f);
    EXPECT_EQ(entered, (std::vector<int>{Animator::StringToHash("TransitionState"), Animator::StringToHash("Idle")}));
}

} // namespace
} // namespace Korvalen::Brisklane
