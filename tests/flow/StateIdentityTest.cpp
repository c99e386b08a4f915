/*
 * Checks that a state is matched to the slot holding it by object identity, both by the free
 * function and by the dialog machine. The test types put another base first, so a pointer to the
 * state's base and one to the whole object hold different addresses.
 */
#include "flow/StateIdentity.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {

namespace {

struct Screen {
    virtual ~Screen() = default;
};

// Being polymorphic and holding a counter, it takes up room and pushes the base after it away from
// the object's start.
struct Listener {
    virtual ~Listener() = default;
    int Heard = 0;
};

/// Its screen part does not start where the object does, as with a state that also listens to something.
struct ListeningScreen : Listener, Screen {};

struct ListeningDialog : Listener, BaseDialogState {
    using BaseDialogState::BaseDialogState;

    void OnEnter(BaseDialogState*, const Payload&) override {}
    void OnExit(BaseDialogState*, const Payload&) override {}
    void OnAction(DialogAction, const Payload&) override {}
};

class StateIdentityTest : public EngineTest {};

} // namespace

TEST_F(StateIdentityTest, AStateIsTheOneInItsSlotWhereverItsBaseStands) {
    ListeningScreen inSlot;
    ListeningScreen other;
    const Dep<ListeningScreen> slot(&inSlot);
    const Screen* state = &inSlot;
    // Proves the layout the test rests on: with equal addresses, a plain comparison would pass
    // too.
    ASSERT_NE(static_cast<const void*>(state), static_cast<const void*>(&inSlot));

    EXPECT_TRUE(IsState(state, slot));
    EXPECT_FALSE(IsState(static_cast<const Screen*>(&other), slot));
    EXPECT_FALSE(IsState(static_cast<const Screen*>(nullptr), slot));
    EXPECT_FALSE(IsState(state, Dep<ListeningScreen>()));
}

TEST_F(StateIdentityTest, TheDialogsMachineFindsTheDialogInASlotAmongItsOwnOnly) {
    BrskDialogStateManager machine;
    auto owned = std::make_unique<ListeningDialog>(machine);
    const Dep<ListeningDialog> slot(owned.get());
    // Adopting moves only the owning pointer, so the slot taken before it still points at the
    // dialog.
    machine.Adopt(std::move(owned), [] {});
    // Built on the same machine but never adopted, so its slot must yield null.
    ListeningDialog stray(machine);

    EXPECT_EQ(machine.InSlot(slot).Get(), static_cast<BaseDialogState*>(slot.Get()));
    EXPECT_EQ(machine.InSlot(Dep<ListeningDialog>(&stray)).Get(), nullptr);
    EXPECT_EQ(machine.InSlot(Dep<ListeningDialog>()).Get(), nullptr);
}

} // namespace Korvalen::Brisklane
