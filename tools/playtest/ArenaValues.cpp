// What the arena's yard shows of its lobby.
#include "app/Main.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/YardController.h"
#include "modes/arena/ObstacleArenaYardBotSceneController.h"
#include "playtest/Extensions.h"

#include <set>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

const ObstacleArenaYardBotSceneController* Lobby() {
    const auto main = Main::Instance();
    const YardManager* yards = main ? main->YardManager.Get() : nullptr;
    if (!yards || !yards->CurrentYardController) return nullptr;
    return yards->CurrentYardController->ObstacleArenaYardBotScene.Get();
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

} // namespace
} // namespace Korvalen::Playtest
