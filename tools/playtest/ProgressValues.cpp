#include "app/Main.h"
#include "data/collection/Customization.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/input/Screen.h"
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

/// The pixels that an element's drawn pictures cover, none where it draws nothing.
std::optional<Engine::Rect> CoveredRect(const Engine::RectTransform& element) {
    const Engine::Camera* camera = Engine::Canvas::Of(element)->EventCamera();
    std::optional<Engine::Rect> covered;
    for (const Ref<Engine::Graphic>& graphic : element.GetComponentsInChildren<Engine::Graphic>()) {
        if (!graphic->Owner().IsActiveInHierarchy() || !graphic->IsEnabled()) continue;
        const Engine::RectTransform& rect = graphic->RectTransform();
        const Engine::Rect area = rect.ToScreenRect(rect.LocalRect(), camera);
        covered = covered ? Engine::Rect::FromCorners(glm::min(covered->Min(), area.Min()),
                                                      glm::max(covered->Max(), area.Max()))
                          : area;
    }
    return covered;
}

/// "yes" while the tutorial hand's picture and what it points at both show whole on the screen, "no" while either runs
/// off it or the hand points at the middle of a group of no size, away from all that it draws; none while no hand
/// shows.
const Value HandFits("hand.fits", [](std::string_view) -> Reading {
    const Ref<HelperHandController> hand = TutorialHandHelper::HelperHand();
    if (!hand || !hand->Owner().IsActiveInHierarchy() || !hand->Data.Target) return std::nullopt;
    const Engine::Rect screen = Engine::Rect::FromCorners({0, 0}, Engine::Screen::Size());
    const auto inside = [&](const Engine::Rect& area) {
        return area.Min().x >= -1 && area.Min().y >= -1 && area.Max().x <= screen.Max().x + 1 &&
               area.Max().y <= screen.Max().y + 1;
    };
    const auto drawn = CoveredRect(*hand->Hand);
    const auto* target = Engine::CastTo<const Engine::RectTransform>(hand->Data.Target.Get());
    // The target by its own rectangle, which a glow around a button may well leave. One of no size that draws is a
    // group, whose middle is not where its parts stand: the fingertip lies on what it draws.
    const auto aimedAt = [&] {
        const Engine::Rect own = target->ToScreenRect(target->LocalRect(), Engine::Canvas::Of(*target)->EventCamera());
        if (!inside(own)) return false;
        if (own.width >= 1 && own.height >= 1) return true;
        const auto parts = CoveredRect(*target);
        const Engine::Rect tip = hand->Hand->ToScreenRect({0, 0, 0, 0}, Engine::Canvas::Of(*hand->Hand)->EventCamera());
        const float margin = Engine::Screen::Size().x * 0.05f;
        return !parts || (tip.x >= parts->Min().x - margin && tip.x <= parts->Max().x + margin &&
                          tip.y >= parts->Min().y - margin && tip.y <= parts->Max().y + margin);
    };
    const bool aimedInside = !target || aimedAt();
    return drawn && inside(*drawn) && aimedInside ? "yes" : "no";
});

} // namespace
} // namespace Korvalen::Playtest
