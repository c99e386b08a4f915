// The developer menu, as a script sees it: whether it is open, the page shown, what its controls show, and the
// launcher.
#include "devmenu/framework/DeveloperMenuComponent.h"
#include "devmenu/framework/DeveloperMenuRenderers.h"
#include "devmenu/shell/BrskDeveloperMenuInitializer.h"
#include "devmenu/shell/BrskDeveloperMenuLauncher.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Extensions.h"
#include "playtest/Veils.h"

namespace Korvalen::Playtest {
namespace {

using namespace Engine;
using Brisklane::BrskDeveloperMenuInitializer;

// Answers a script's questions about the developer menu by looking at the live objects at the
// moment of asking; nothing is kept between readings. The menu is reached through the
// initializer's instance, and control values and colours go on from there to the renderer found by
// object name on the visible page. A reading is empty when what it asks about does not exist,
// which keeps that apart from a real answer such as "no" or an empty text. Scrolling an element
// into view works apart from this, over the root canvases.
Ref<DeveloperMenu::DeveloperMenuComponent> Menu() {
    const Ref<BrskDeveloperMenuInitializer>& initializer = BrskDeveloperMenuInitializer::Instance();
    return initializer ? initializer->MenuComponent() : nullptr;
}

/// The renderer of the shown page whose object has this name.
Ref<DeveloperMenu::DeveloperMenuElementUiComponent> Renderer(std::string_view name) {
    const auto menu = Menu();
    // A hidden menu counts as having no controls, so values and colours are empty while it is
    // closed.
    if (!menu || !menu->Visible() || !menu->UiComponent || !menu->UiComponent->Content) return nullptr;
    for (const auto& renderer :
         menu->UiComponent->Content->GetComponentsInChildren<DeveloperMenu::DeveloperMenuElementUiComponent>())
        if (renderer->Owner().Name == name) return renderer;
    // Where several controls share a name, the loop has already returned the first one.
    return nullptr;
}

Reading ReadVisible(std::string_view) {
    const auto menu = Menu();
    if (!menu) return std::nullopt;
    // "no" means that the menu exists but is closed; before it exists the reading is empty.
    return menu->Visible() ? "yes" : "no";
}

Reading ReadPage(std::string_view) {
    const auto menu = Menu();
    if (!menu || !menu->Visible() || !menu->Menu().ActivePage()) return std::nullopt;
    return menu->Menu().ActivePage()->Name;
}

/// A label's value, a toggle's "on" or "off", a slider's value text, a button's text.
Reading ReadShownValue(std::string_view key) {
    const auto renderer = Renderer(key);
    if (!renderer) return std::nullopt;
    // From here on a control that was found gives a text, even an empty one, so an empty reading
    // means that the page shows no control of that name.
    if (const auto label = renderer.As<DeveloperMenu::DeveloperMenuLabelUiComponent>())
        return label->Value ? label->Value->Content() : "";
    // A toggle is known by its active binding, not by the renderer's type, so this cast goes
    // through the binding.
    if (const auto toggle =
            std::dynamic_pointer_cast<DeveloperMenu::DeveloperMenuToggleButton>(renderer->ActiveBinding()))
        return toggle->State() ? "on" : "off";
    if (const auto slider = renderer.As<DeveloperMenu::DeveloperMenuSliderUiComponent>())
        return slider->Value ? slider->Value->Content() : "";
    // Whatever is none of the three kinds above falls through to the first text beneath it.
    const Ref<Text> text = renderer->GetComponentInChildren<Text>();
    return text ? text->Content() : "";
}

/// The colour of a button's image as #rrggbb, with the flash and the styling applied.
Reading ReadColor(std::string_view key) {
    const auto renderer = Renderer(key);
    const Ref<Engine::Button> button = renderer ? renderer->GetComponentInChildren<Engine::Button>() : nullptr;
    const Ref<Image> image = button ? button->GetComponent<Image>() : nullptr;
    if (!image) return std::nullopt;
    const Color color = image->Color();
    // Clamping keeps a channel to two hex digits: 1.2 gives ff, and 0.5 gives 127.5, rounded to
    // 128, which is 80.
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b));
}

/// The whole menu's alpha.
Reading ReadOpacity(std::string_view) {
    const auto menu = Menu();
    const auto settings = menu ? menu->SettingsUi() : nullptr;
    if (!settings || !settings->CanvasGroup) return std::nullopt;
    return fmt::format("{:.2f}", settings->CanvasGroup->Alpha);
}

Reading ReadLauncher(std::string_view) {
    const Ref<BrskDeveloperMenuInitializer>& initializer = BrskDeveloperMenuInitializer::Instance();
    // The launcher sits on the initializer's own object, so it can be read without a menu
    // component.
    const auto launcher = initializer ? initializer->GetComponent<Brisklane::BrskDeveloperMenuLauncher>() : nullptr;
    if (!launcher) return std::nullopt;
    const Vector2 position = launcher->ButtonPosition();
    // Rounded to whole units: 12.6 and 40.2 read "13,40".
    return fmt::format("{:.0f},{:.0f}", position.x, position.y);
}

/// Scrolls the list that clips an element of that name so that the element sits in the middle of it.
bool RevealClipped(std::string_view path) {
    for (const Canvas* canvas : Canvas::All()) {
        // Nested canvases are skipped here, since the search from their root goes through its
        // children.
        if (!canvas->IsRoot()) continue;
        for (const Ref<ScrollRect>& scroll : canvas->GetComponentsInChildren<ScrollRect>()) {
            if (!scroll->Content || !scroll->Vertical) continue;
            for (const Ref<RectTransform>& element : scroll->Content->GetComponentsInChildren<RectTransform>()) {
                // The slash put before both sides makes whole names match: "Row" finds "List/Row"
                // but not "List/BigRow". The first match settles the result, even if scrolling to
                // it fails.
                if (("/" + element->Path()).ends_with(fmt::format("/{}", path))) return ScrollIntoView(*element);
            }
        }
    }
    return false;
}

const Value Visible("devmenu.visible", &ReadVisible);
const Value Page("devmenu.page", &ReadPage);
// A key ending in a dot is a prefix, and the reader gets what follows: "devmenu.value.Speed" asks
// for the control named "Speed".
const Value Shown("devmenu.value.", &ReadShownValue);
const Value ButtonColor("devmenu.color.", &ReadColor);
const Value Launcher("devmenu.launcher", &ReadLauncher);
const Value Opacity("devmenu.opacity", &ReadOpacity);
const Revealer ClippedElements(&RevealClipped);

} // namespace
} // namespace Korvalen::Playtest
