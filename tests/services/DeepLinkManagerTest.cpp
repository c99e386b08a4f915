/*
 * Checks how an event id leads to a destination and how a pending deep link is marked as handled.
 * The fixture joins a manager to a probe that records token event calls and to a listener that
 * collects the announced kinds; a test drives the manager and then reads both records. A link is
 * set as pending before it is handled, and the last test covers a kind that does not match.
 */
#include "services/DeepLinkManager.h"
#include "foundation/util/BuildConfig.h"
#include "support/EngineTest.h"

#include <vector>

namespace Korvalen::Brisklane {

namespace {

class TokenLinksProbe : public TokenEventLinks {
public:
    void AddLiveopsFeatureAppEnterEvent(const std::string& eventId) override { Entered.push_back(eventId); }
    void AddLiveopsFeatureDeeplinkStartEvent() override { ++Started; }

    std::vector<std::string> Entered;
    int Started = 0;
};

class DeepLinkManagerTest : public EngineTest {
protected:
    DeepLinkManagerTest() {
        Links.TokenEventManager = &Tokens;
        Links.DeepLinkHandled.Add(&Links, [this](DeepLinkType type) { Handled.push_back(type); });
    }

    // Declared before Links, which keeps a pointer to it, so the probe outlives the manager when
    // members are destroyed in reverse order.
    TokenLinksProbe Tokens;
    DeepLinkManager Links;
    std::vector<DeepLinkType> Handled;
};

TEST_F(DeepLinkManagerTest, AnEventIdLeadsToItsDestination) {
    const std::pair<std::string_view, DeepLinkType> cases[] = {
        {"homelink", DeepLinkType::OpenGame},
        {"carnival", DeepLinkType::TokenEvent},
        {"pirate-treasures", DeepLinkType::DiggingEvent},
        {"obstacle-arena", DeepLinkType::ObstacleArena},
        {"no-such-place", DeepLinkType::None},
        {"", DeepLinkType::None},
    };
    for (const auto& [eventId, destination] : cases)
        EXPECT_EQ(DeepLinkManager::ParseEvent(eventId), destination) << eventId;
}

TEST_F(DeepLinkManagerTest, AHandledLinkIsAnnouncedWithItsKindAndTheTokenEventReportsItsOwn) {
    for (const DeepLinkType kind : {DeepLinkType::DiggingEvent, DeepLinkType::TokenEvent, DeepLinkType::ShopState}) {
        Links.SetNextDeepLink(kind);
        Links.SetDeepLinkAsHandled(kind);
        EXPECT_EQ(Links.CurrentPendingDeepLinkType, DeepLinkType::None);
    }

    EXPECT_EQ(Handled, (std::vector{DeepLinkType::DiggingEvent, DeepLinkType::TokenEvent, DeepLinkType::ShopState}));
    // Three kinds were handled, but only TokenEvent counts as a start, hence 1 and not 3.
    EXPECT_EQ(Tokens.Started, 1);
}

TEST_F(DeepLinkManagerTest, AKindThatIsNotPendingIsAnnouncedToNobody) {
    Links.SetNextDeepLink(DeepLinkType::DiggingEvent);
    // The mismatch throws only in builds where IsProdOrDevel holds; in both cases nothing may
    // reach the listener or the probe.
    if constexpr (Enterprise::BuildConfig::IsProdOrDevel)
        EXPECT_THROW(Links.SetDeepLinkAsHandled(DeepLinkType::TokenEvent), Engine::InvalidOperationError);
    else
        Links.SetDeepLinkAsHandled(DeepLinkType::TokenEvent);

    EXPECT_TRUE(Handled.empty());
    EXPECT_EQ(Tokens.Started, 0);
}

} // namespace

} // namespace Korvalen::Brisklane
