/*
 * Gives the game one shared list of bundles and answers which skins a bundle grants. Init stores
 * the list in a static slot, and Instance reads it from there. Init must come first.
 */
#include "data/shop/IapBundlesList.h"

#include "engine/assets/Describe.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE(IapBundleRewards, Engine::Asset) {
    FIELD(WorldIds);
    FIELD(SkinIds);
}

DESCRIBE(IapBundlesList, Engine::Asset) {
    REQUIRED(AllWorldsBundle);
    REQUIRED(MegaSaleBundle);
    REQUIRED(VIPCharactersBundle);
    REQUIRED(FullGameBundle);
    REQUIRED(DinoWorldBundle);
}

namespace {

struct State {
    IapBundlesList* Instance = nullptr;
};

} // namespace

// Compares whole ids, case included; a bundle without skins gives false.
bool IapBundleRewards::HasSkin(std::string_view id) const {
    return std::ranges::count(SkinIds, id) > 0;
}

void IapBundlesList::Init() {
    // A reference to the shared pointer, so the assignment below changes the slot itself. A later
    // list's call leaves the first in place.
    IapBundlesList*& instance = Engine::Static<State>().Instance;
    if (!instance) instance = this;
}

IapBundlesList& IapBundlesList::Instance() {
    IapBundlesList* instance = Engine::Static<State>().Instance;
    if (!instance) throw Engine::InvalidOperationError("IapBundlesList has not been initialised");
    return *instance;
}

} // namespace Korvalen::Brisklane
