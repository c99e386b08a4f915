/*
 * Lets a playtest script read whether a power-up is on and switch one on by name. Both the value
 * and the command look the name up in one table, whose rows pair it with the type to give and the
 * flag to read.
 */
#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/boosts/CharacterBoostController.h"

#include <algorithm>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

struct PowerUp {
    std::string_view Name;
    PickupBoostType Type;
    bool CharacterBoostController::* IsOn;
};

// The usage text of the `power-up` command below repeats these names by hand, so a new row needs
// adding there too.
constexpr PowerUp PowerUps[] = {
    {"plane", PickupBoostType::Plane, &CharacterBoostController::Flying},
    {"helmet", PickupBoostType::Helmet, &CharacterBoostController::HelmetOn},
    {"magnet", PickupBoostType::Magnet, &CharacterBoostController::MagnetInProgress},
    {"multiplier", PickupBoostType::Multiplier, &CharacterBoostController::MultiplierOn},
    {"double-gold", PickupBoostType::DoubleCoins, &CharacterBoostController::DoubleGoldBarsOn},
    {"laser-gun", PickupBoostType::LaserGun, &CharacterBoostController::LaserGunOn},
};

const PowerUp& Find(std::string_view name) {
    const auto found = std::ranges::find(PowerUps, name, &PowerUp::Name);
    if (found == std::end(PowerUps)) throw Engine::ArgumentError("There is no power-up {}", name);
    return *found;
}

const Value State("power-up.", [](std::string_view name) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    // Without a run even an unknown name reads as none, since only `Find` rejects it.
    if (!game) return std::nullopt;
    const CharacterBoostController& boosts = *game->CharacterBoostController;
    // `.IsOn` binds before `.*`, so "magnet" first finds its row, then reads `MagnetInProgress`
    // from this run's controller.
    return std::string(boosts.*Find(name).IsOn ? "on" : "off");
});

/// A cheat, since chance decides which power-ups lie on the track.
const Command Give("power-up", "plane|helmet|magnet|multiplier|double-gold|laser-gun",
                   [](Session&, Arguments& arguments) {
                       const Ref<GameController> game = GameController::Instance();
                       if (!game) throw Engine::InvalidOperationError("There is no run");
                       game->CharacterBoostController->PickupBoost(Find(arguments.Word()).Type);
                   });

} // namespace
} // namespace Korvalen::Playtest
