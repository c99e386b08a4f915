// What the arena's yard shows of its lobby, the rides it gives, and the report of its pools.
#include "app/Main.h"
#include "engine/core/Log.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/ObstacleArenaYardBotSceneController.h"
#include "meta/collection/yard/YardController.h"
#include "playtest/Extensions.h"

#include <set>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

const ObstacleArenaYardBotSceneController* Lobby() {
    const auto main = Main::Instance();
    const YardManager* yards = main ? main->YardManager.Get() : nullptr;
    if (!yards || !yards->CurrentYardController) return nullptr;
    return ObstacleArenaYardBotSceneController::Of(yards->CurrentYardController);
}

/// The outfits of the rivals standing in the lobby, in spawn-point order, as "orrin2 king_orrin ...".
const Value LobbyOutfits("arena.lobby", [](std::string_view) -> Reading {
    const auto lobby = Lobby();
    if (!lobby) return std::nullopt;
    std::string ids;
    for (const std::string& id : lobby->BotCharacterIds()) ids += (ids.empty() ? "" : " ") + id;
    return ids;
});

/// How many different outfits the lobby's rivals wear.
const Value LobbyDistinctOutfits("arena.lobby-outfits", [](std::string_view) -> Reading {
    const auto lobby = Lobby();
    if (!lobby) return std::nullopt;
    const auto& ids = lobby->BotCharacterIds();
    return std::to_string(std::set<std::string>(ids.begin(), ids.end()).size());
});

/// "owned-ride.neon_board": whether the ride is the player's.
const Value OwnedRide("owned-ride.", [](std::string_view id) -> Reading {
    const TransportMetaCollectionManager& rides = *Main::Instance()->TransportMetaCollectionManager;
    if (!rides.CheckTransportExists(std::string(id))) throw Engine::ArgumentError("There is no ride {}", id);
    return rides.IsTransportUnlocked(std::string(id)) ? "yes" : "no";
});

/// The last report of the arena's pools that reached the log, as one line.
std::string& PoolReport() {
    static std::string report;
    return report;
}

const Command KeepPoolReport("keep-arena-pool-report", "", [](Session&, Arguments&) {
    Engine::Log::AddListener([](const Engine::LogEntry& entry) {
        if (entry.Message.starts_with("OA_POOL_TELEMETRY_BATCH_BEGIN")) PoolReport() = entry.Message;
    });
});

const Value PoolReportValue("arena.pool-report", [](std::string_view) -> Reading {
    return PoolReport().empty() ? Reading(std::nullopt) : Reading(PoolReport());
});

} // namespace
} // namespace Korvalen::Playtest
