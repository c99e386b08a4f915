/*
 * Offers the `character.` keys for the character selected at present and the `robber.` keys for
 * the one who runs ahead in the chase. SelectedCharacter and Robber find these objects afresh at
 * each reading, so no pointer is kept here from one reading to the next. When either comes back
 * null, the key gives no reading instead of failing. Both animation keys go through StateOf, and
 * the robber's position is read in world space.
 */
#include "app/Main.h"
#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "character/props/LaserGunController.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/YardController.h"
#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/robber/RobberController.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

// Null without a Main or a CharacterManager as well as when no character is selected, so one check
// of the result covers all three.
Ref<CharacterInstance> SelectedCharacter() {
    const auto main = Main::Instance();
    return main && main->CharacterManager ? main->CharacterManager->SelectedCharacter : nullptr;
}

/// None while he is not in the run.
Ref<RobberController> Robber() {
    const auto game = GameController::Instance();
    // A controller that exists but is disabled or inactive counts as no robber.
    return game && game->RobberController && game->RobberController->IsActiveAndEnabled() ? game->RobberController
                                                                                          : nullptr;
}

// Looks at the first layer only; states that run on further layers don't show in the reading. A
// layer between states, with no current one, gives no reading.
Reading StateOf(const Animation::AnimationStateMachineOld& machine) {
    const Animation::MachineState* state = machine.Layers.at(0).CurrentState;
    return state ? Reading(state->Name) : std::nullopt;
}

const Value CharacterId("character.id", [](std::string_view) -> Reading {
    const auto character = SelectedCharacter();
    return character ? Reading(character->GetCustomization().Id) : std::nullopt;
});

const Value CharacterAnimation("character.animation", [](std::string_view) -> Reading {
    const auto character = SelectedCharacter();
    return character ? StateOf(*character->AnimationStateMachine) : std::nullopt;
});

/// What the runner rides or wears in the run: skateboard, surfboard, board (the snowboard), cart, wingsuit, swim,
/// spacesuit, bicycle or none.
const Value CharacterGear("character.gear", [](std::string_view) -> Reading {
    const auto character = SelectedCharacter();
    // The props are asked for only while a GameController exists, so outside a run there is no
    // reading, whereas a runner without gear reads "none".
    const auto props = character && GameController::Instance() ? character->CharacterPropsController() : nullptr;
    if (!props) return std::nullopt;
    // One flag covers all three boards, so the kind is told by two more: skateboarding is asked
    // first, then the surf world, and what remains is the snowboard.
    if (props->IsBoardAttached)
        return std::string(props->IsSkateboarding ? "skateboard" : props->IsInSurfWorld ? "surfboard" : "board");
    if (props->IsCartAttached) return std::string("cart");
    if (props->IsWingsuitAttached) return std::string("wingsuit");
    if (props->IsSwimGearAttached) return std::string("swim");
    if (props->IsSpacesuitAttached) return std::string("spacesuit");
    if (props->IsBicycleAttached) return std::string("bicycle");
    return std::string("none");
});

/// Whether the laser gun is in the runner's hands: shown or hidden.
const Value CharacterLaserGun("character.laser-gun", [](std::string_view) -> Reading {
    const auto character = SelectedCharacter();
    const auto props = character && GameController::Instance() ? character->CharacterPropsController() : nullptr;
    if (!props || !props->LaserGunController) return std::nullopt;
    // Goes by the whole hierarchy: a gun that is itself active under an inactive parent reads
    // "hidden".
    return std::string(props->LaserGunController->Owner().IsActiveInHierarchy() ? "shown" : "hidden");
});

/// Where the character stands in the yard that home shows, from that yard's origin: "x z".
const Value CharacterInYard("character.in-yard", [](std::string_view) -> Reading {
    const auto character = SelectedCharacter();
    const auto main = Main::Instance();
    // `main` needs no check of its own, since a character is found only through a Main that
    // exists.
    if (!character || !main->YardManager || !main->YardManager->CurrentYardController) return std::nullopt;
    // A plain difference of world positions, which the yard's rotation doesn't turn. With the yard
    // at x 100, z 20 and the character at x 103.5, z 18 it reads "3.50 -2.00".
    const Vector3 offset = character->CharacterData->GetTransform().Position() -
                           main->YardManager->CurrentYardController->GetTransform().Position();
    return fmt::format("{:.2f} {:.2f}", offset.x, offset.z);
});

const Value RobberAnimation("robber.animation", [](std::string_view) -> Reading {
    const auto robber = Robber();
    return robber ? StateOf(*robber->RobberAnimationController->AnimationStateMachine) : std::nullopt;
});

// How far the robber is ahead of the player along the world's z axis, negative once the player has
// passed him. A robber at z 130 and a player at z 118.5 read "11.5".
const Value RobberLead("robber.lead", [](std::string_view) -> Reading {
    const auto robber = Robber();
    if (!robber) return std::nullopt;
    const float playerZ = robber->GameController->CharacterPathKinematics->WorldSpacePosition.z;
    return fmt::format("{:.1f}", robber->GetTransform().Position().z - playerZ);
});

/// How high above the road he stands.
const Value RobberHeight("robber.height", [](std::string_view) -> Reading {
    const auto robber = Robber();
    return robber ? std::optional(fmt::format("{:.1f}", robber->GetTransform().Position().y)) : std::nullopt;
});

} // namespace
} // namespace Korvalen::Playtest
