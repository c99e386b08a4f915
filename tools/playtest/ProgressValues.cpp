#include "app/Main.h"
#include "data/collection/Customization.h"
#include "engine/core/Enum.h"
#include "flow/tutorial/HelperHandController.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/collection/YardManager.h"
#include "player/TutorialManager.h"
#include "playtest/Extensions.h"

// How far the player has come: the tutorial steps done, the yards built, and where the tutorial hand points.
namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// "tutorial.VaultTutorial" reads done or open.
const Value Tutorial("tutorial.", [](std::string_view name) -> Reading {
    const auto step = Engine::ParseEnum<TutorialSecondaryStage>(name);
    if (!Main::Instance() || !step) return std::nullopt;
    return Main::Instance()->TutorialManager->IsTutorialDone(*step) ? "done" : "open";
});

/// A cheat: the tutorial step STEP (such as BossFightTutorial) is to be taught again.
const Command OpenTutorial("open-tutorial", "STEP", [](Session&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto step = Engine::ParseEnum<TutorialSecondaryStage>(name);
    if (!step) throw Engine::ArgumentError("There is no tutorial step {}", name);
    Main::Instance()->TutorialManager->UnsetTutorialDone(*step);
});

/// "yard.current" is the shown yard's id; "yard.ID" is how many of its steps are built, "yard.ID.left" how many not.
const Value Yard("yard.", [](std::string_view key) -> Reading {
    if (!Main::Instance()) return std::nullopt;
    const YardManager& yards = *Main::Instance()->YardManager;
    if (key == "current") return yards.GetYardIdFromIndex(yards.CurrentSelectedIndex);
    const bool left = key.ends_with(".left");
    if (left) key.remove_suffix(5);
    const int index = yards.GetYardIndexFromId(key);
    if (index < 0) return std::nullopt;
    if (left) return std::to_string(yards.GetNumberOfUpgradesLeftOnYard(index));
    int built = 0;
    for (int track = 0; track < CustomizationStateData::NumElements; ++track)
        built += yards.GetYardElementLevel(index, track);
    return std::to_string(built);
});

/// "shown" while the tutorial hand points at something.
const Value Hand("hand", [](std::string_view) -> Reading {
    const Ref<HelperHandController> hand = TutorialHandHelper::HelperHand();
    return hand && hand->Owner().IsActiveInHierarchy() ? "shown" : "hidden";
});

/// The path of what the tutorial hand is set to point at.
const Value HandTarget("hand.target", [](std::string_view) -> Reading {
    const Ref<HelperHandController> hand = TutorialHandHelper::HelperHand();
    if (!hand || !hand->Data.Target) return std::nullopt;
    return hand->Data.Target->Path();
});

} // namespace
} // namespace Korvalen::Playtest
