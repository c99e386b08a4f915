// The rankings endpoint's reply, its three lists and its claims as the rankings read them, and the weekly race's prize
// claim both as the reply carries it and as the player's preferences keep it until it is paid.
#include "Fuzz.h"
#include "modes/race/RankingsReply.h"
#include "modes/race/WeeklyRacingConfig.h"

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    Fuzz::Refusing([&] {
        const Brisklane::RankingsReply reply = Brisklane::RankingsReply::Read(text);
        for (const auto& claim : reply.Claims.value_or(Brisklane::WeeklyRacingClaimsSent())) {
            if (!claim) continue;
            // A kept claim reads back as the same claim.
            const auto read = claim->Claim();
            const auto again = Brisklane::WeeklyRacingRewardClaim::ReadKept(read->Write(), "A kept claim");
            if (!again || again->TournamentId != read->TournamentId || again->Rewards.size() != read->Rewards.size())
                __builtin_trap();
        }
    });
    Fuzz::Refusing([&] { Brisklane::WeeklyRacingRewardClaim::ReadKept(text, "A kept claim"); });
    Fuzz::Refusing([&] { Brisklane::WeeklyRacingConfig::ReadKept(text, "A kept tournament"); });
    return 0;
}
