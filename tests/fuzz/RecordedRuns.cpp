// A track's recorded runs, which the race bots replay: the races that players uploaded, as the backend writes them
// for the game to load.
#include "Fuzz.h"
#include "data/modes/BotRun.h"
#include "engine/assets/Assets.h"

#include <string>

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    Engine::Assets::AddFile("Fuzz/Runs.yaml", std::string(Fuzz::Text(data, size)));
    Brisklane::BotRuns* runs = nullptr;
    Fuzz::Refusing([&] { runs = Engine::Assets::Load<Brisklane::BotRuns>("Fuzz/Runs"); });
    if (!runs) return 0;
    Fuzz::Refusing([&] { runs->Check(); });
    Engine::Assets::Release(runs);
    return 0;
}
