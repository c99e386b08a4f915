#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "playtest/Extensions.h"
#include "ui/toolkit/text/NarrowToFit.h"

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// Every word that stands in the 3-D world now, as `PATH "TEXT" LETTERS NARROWING` (a line break as `\n`), one after
/// another with "; ", where LETTERS is the height that the letters are drawn at as a share of the label's size and
/// NARROWING the share of their width, and ` hidden` follows a word on a sign that is hidden; none while there is none.
Reading ReadWorldWords(std::string_view) {
    std::string words;
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot() || canvas->Mode != RenderMode::World) continue;
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->Content().empty()) continue;
            const float given = text->MaxSize() > 0 ? text->MaxSize() : text->FontSize();
            const auto* narrowing = text->GetComponent<Brisklane::NarrowToFit>().Get();
            std::string shown = text->Content();
            for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at))
                shown.replace(at, 1, "\\n");
            words += fmt::format("{}{} \"{}\" {:.2f} {:.2f}{}", words.empty() ? "" : "; ", text->GetTransform().Path(),
                                 shown, given > 0 ? text->CurrentLayout().FontSizeUsed() / given : 0,
                                 narrowing ? narrowing->Narrowing() : 1, canvas->IsBoardShown() ? "" : " hidden");
        }
    }
    if (words.empty()) return std::nullopt;
    return words;
}

const Value WorldWords("world-words", &ReadWorldWords);

} // namespace
} // namespace Korvalen::Playtest
