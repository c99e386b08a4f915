#include "meta/collection/RentManager.h"

#include "support/BackendTest.h"

namespace Korvalen::Brisklane {
namespace {

/// A character rented for the day, and the launches that follow in other zones.
class RentDaysTest : public BackendTest {
protected:
    void Launch() {
        Rents.emplace();
        Rents->BackendConfigurationManager = &Configuration();
        Deliver(R"({"ckv": {"rntC": {"rIs": ["flower_nell"]}}})");
        Rents->Init();
    }

    std::optional<RentManager> Rents;
};

// A rent lasts out the date that it was taken on: west, to that date's midnight in the new zone; east, to the end of
// the day where it was taken, however soon the new zone's midnight comes.
TEST_F(RentDaysTest, ARentLastsOutItsDayInEveryZone) {
    const auto utc = [](int day, int hour) { return DateTime(2027, 1, day, hour, 0, 0, DateTimeKind::Utc); };
    const struct {
        const char* Trip;
        int From, To;
        DateTime Ends;
    } trips[] = {{"control", 14, 14, utc(5, 10)}, {"west", 14, 8, utc(5, 16)}, {"east", 8, 14, utc(5, 16)}};
    for (const auto& trip : trips) {
        Engine::Clock::SetZone(TimeSpan::FromHours(trip.From));
        // Five past midnight on 5 January, where the rent is taken.
        Engine::Clock::Set(utc(5, 0).AddHours(-trip.From).AddMinutes(5));
        Launch();
        ASSERT_TRUE(Rents->Rent("flower_nell")) << trip.Trip;
        Engine::Clock::SetZone(TimeSpan::FromHours(trip.To));
        Engine::Clock::Advance(TimeSpan::FromHours(1));
        Launch();
        ASSERT_TRUE(Rents->IsItemRented("flower_nell")) << trip.Trip;
        EXPECT_EQ(Rents->GetTimer("flower_nell")->End(), trip.Ends) << trip.Trip;
        Engine::Clock::Set(trip.Ends + TimeSpan::FromSeconds(1));
        Launch();
        EXPECT_FALSE(Rents->IsItemRented("flower_nell")) << trip.Trip;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
