#include "flow/StateIdentity.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {

namespace {

struct Screen {
    virtual ~Screen() = default;
};

struct Listener {
    virtual ~Listener() = default;
    int Heard = 0;
};

/// Its screen part does not start where the object does, as with a state that also listens to something.
struct ListeningScreen : Listener, Screen {};

} // namespace

TEST(StateIdentityTest, AStateIsTheOneInItsSlotWhereverItsBaseStands) {
    ListeningScreen inSlot;
    ListeningScreen other;
    const Dep<ListeningScreen> slot(&inSlot);
    const Screen* state = &inSlot;
    ASSERT_NE(static_cast<const void*>(state), static_cast<const void*>(&inSlot));

    EXPECT_TRUE(IsState(state, slot));
    EXPECT_FALSE(IsState(static_cast<const Screen*>(&other), slot));
    EXPECT_FALSE(IsState(static_cast<const Screen*>(nullptr), slot));
    EXPECT_FALSE(IsState(state, Dep<ListeningScreen>()));
}

} // namespace Korvalen::Brisklane
