#include "states/modes/race/LobbyPayments.h"

#include "backend/persistence/UserPrefs.h"
#include "player/currency/CurrencyState.h"
#include "support/BackendTest.h"
#include "support/WiredPlayer.h"

#include <optional>
#include <string>

namespace Korvalen::Brisklane {
namespace {

using LobbyPaymentsTest = BackendTest;

// What a lobby's power-ups took, kept when the game closed before the run, is given back once at the next launch; an
// amount that cannot be read gives nothing, told, and never more than a lobby can take.
TEST_F(LobbyPaymentsTest, WhatTheLobbyTookIsGivenBackOnceAndADamagedAmountGivesNothing) {
    WiredPlayer player{Persistence(), Timing()};
    const struct {
        std::optional<std::string> Kept;
        int Owed;
        bool Told;
    } cases[] = {
        {"10", 10, false},       {"ten", 0, true}, {"-10", 0, true},
        {"2147483647", 0, true}, {"", 0, true},    {std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kept.value_or("none"));
        Enterprise::UserPrefs::Clear();
        if (c.Kept) Enterprise::UserPrefs::SetString(LobbyPayments::Key, *c.Kept);
        const int before = player.Currencies.CurrencyState()->GetBalance("dynamite");
        const std::size_t reports = Reports.size();
        EXPECT_EQ(LobbyPayments::GiveBack(player.Currencies), c.Owed);
        EXPECT_EQ(player.Currencies.CurrencyState()->GetBalance("dynamite"), before + c.Owed);
        EXPECT_EQ(Reports.size() > reports, c.Told);
        EXPECT_EQ(LobbyPayments::GiveBack(player.Currencies), 0) << "given once";
        EXPECT_FALSE(Enterprise::UserPrefs::HasKey(LobbyPayments::Key));
    }
    LobbyPayments::Keep(15);
    LobbyPayments::Keep(0);
    EXPECT_EQ(LobbyPayments::GiveBack(player.Currencies), 0) << "a run started owes nothing";
    LobbyPayments::Keep(15);
    EXPECT_EQ(LobbyPayments::GiveBack(player.Currencies), 15);
}

} // namespace
} // namespace Korvalen::Brisklane
