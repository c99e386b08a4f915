#include "ui/toolkit/text/CutToFit.h"

#include "engine/canvas/text/Text.h"

#include <string>
#include <vector>

namespace Korvalen::Brisklane {
namespace {

constexpr std::string_view Ellipsis = "\u2026";
/// In canvas units: what a line may stand out of the label before it counts as too wide.
constexpr float Slack = 1;

bool Fits(Engine::Text& label) {
    const float width = label.Settings().Extents.x;
    return width <= 0 || label.CurrentLayout().Size().x <= width + Slack;
}

/// Where each code point of UTF-8 text starts, and the text's end.
std::vector<size_t> CodePointStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) starts.push_back(at);
    }
    starts.push_back(text.size());
    return starts;
}

} // namespace

void SetContentCutToFit(Engine::Text& label, std::string_view text) {
    label.SetPlainContent(text);
    if (Fits(label)) return;
    const std::vector<size_t> starts = CodePointStarts(text);
    // The most code points that fit with the ellipsis: at least one, so that something of the name shows.
    size_t low = 1, high = starts.size() - 2;
    while (low < high) {
        const size_t middle = (low + high + 1) / 2;
        label.SetPlainContent(std::string(text.substr(0, starts[middle])) + std::string(Ellipsis));
        if (Fits(label))
            low = middle;
        else
            high = middle - 1;
    }
    label.SetPlainContent(std::string(text.substr(0, starts[low])) + std::string(Ellipsis));
}

} // namespace Korvalen::Brisklane
