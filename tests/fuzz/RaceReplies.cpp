// The rankings endpoint's reply, each of its three lists as the rankings read them, and the weekly race's prize claim
// both as the reply carries it and as the player's preferences keep it until it is paid.
#include "Fuzz.h"
#include "foundation/json/JSONNode.h"
#include "modes/race/RaceRankingsManager.h"
#include "modes/race/WeeklyRacingConfig.h"
#include "services/BrskBackendHelper.h"

using namespace Korvalen;
using Enterprise::JSONNode;

BRISKLANE_FUZZ(data, size) {
    static Brisklane::BrskBackendHelper backend;
    static Brisklane::RaceRankingsManager rankings;
    rankings.BackendHelper = &backend;
    JSONNode reply;
    try {
        reply = JSONNode::Parse(Fuzz::Text(data, size));
    } catch (const Engine::Error&) {
        return 0;
    }
    const JSONNode lists = reply["rM"];
    for (const char* period : {"ALL_TIME", "WEEKLY"})
        for (const char* list : {"g", "c"})
            rankings.GetPlayerRankingsByType(lists[period][list], Brisklane::PlayerRankingType::Global);
    for (const JSONNode& claim : {reply, reply["rRs"], Enterprise::SimpleJsonUtils::EnsureJsonArray(reply["rRs"])[0]}) {
        Fuzz::Refusing([&] {
            const Brisklane::WeeklyRacingRewardClaim read(claim);
            // A kept claim reads back as the same claim.
            const Brisklane::WeeklyRacingRewardClaim again(read.ToJson());
            if (again.TournamentId != read.TournamentId || again.Rewards.size() != read.Rewards.size())
                __builtin_trap();
        });
    }
    return 0;
}
