#include "ui/toolkit/text/CutToFit.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/text/DrawingOrder.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/TextLayout.h"
#include "foundation/localization/L10n.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {
namespace {

constexpr std::string_view Ellipsis = "\u2026";
constexpr std::string_view NamelessKey = "common.nameless";
/// In canvas units: what a line may stand out of the label before it counts as too wide.
constexpr float Slack = 1;

/// What the row of a label leaves it beside the others in the row, or 0 where it stands in no row.
float RoomInRow(const Engine::Text& label) {
    const Ref<Engine::Transform> parent = label.GetTransform().Parent();
    const Engine::RectTransform* row = parent ? Engine::RectTransform::Of(*parent) : nullptr;
    if (!row) return 0;
    float room = row->Size().x;
    if (const Ref<Engine::HorizontalLayoutGroup> group = row->GetComponent<Engine::HorizontalLayoutGroup>()) {
        room -= group->Padding().Left + group->Padding().Right;
        for (Engine::Transform* child : parent->Children()) {
            const Engine::RectTransform* other = Engine::RectTransform::Of(*child);
            if (child == &label.GetTransform() || !other || !child->Owner().IsActiveSelf()) continue;
            room -= other->Size().x + group->Spacing();
        }
    }
    return std::max(room, 1.0f);
}

bool Fits(Engine::Text& label) {
    // A label whose width its text sets is as wide as its text will be, whatever its rectangle is now: it is bounded by
    // the most that its fitter gives, into which its letters may shrink, or else by what its row leaves it, so that no
    // text grows out of the button that holds it.
    const Ref<Engine::ContentSizeFitter> fitter = label.GetComponent<Engine::ContentSizeFitter>();
    if (fitter && fitter->IsEnabled() && fitter->HorizontalFit() != Engine::FitMode::Unconstrained) {
        if (const float most = fitter->MaxSize().x; most > 0) {
            const float shrink =
                label.BestFit() && label.FontSize() > 0 ? std::min(1.0f, label.MinSize() / label.FontSize()) : 1.0f;
            return label.PreferredWidth() * shrink <= most + Slack;
        }
        const float room = RoomInRow(label);
        return room <= 0 || label.PreferredWidth() <= room + Slack;
    }
    const float width = label.Settings().Extents.x;
    return width <= 0 || label.CurrentLayout().Size().x <= width + Slack;
}

/// No line of a label shows this many code points, so that a longer text is cut before it is ever laid out whole: a
/// name of a megabyte from outside would cost most of a second to lay out, and the search does it some twenty times.
constexpr size_t MostCodePointsOnALine = 1024;

/// Where each code point of UTF-8 text starts, and where the text or its first `MostCodePointsOnALine` and one end.
std::vector<size_t> CodePointStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) starts.push_back(at);
        if (starts.size() > MostCodePointsOnALine + 1) return starts;
    }
    starts.push_back(text.size());
    return starts;
}

Engine::OutsideText Cut(std::string_view text, size_t size) {
    return Engine::OutsideText(std::string(text.substr(0, size)) + std::string(Ellipsis));
}

} // namespace

void SetContentCutToFit(Engine::Text& label, const Engine::OutsideText& outsideText) {
    // A label that wraps would break a long word over lines before the width could ever be found too small.
    label.SetWraps(false);
    // No more is put on one line than a line could draw, so that a megabyte of name costs what a long one does.
    const std::string_view whole = outsideText.Written();
    Engine::OutsideText shown =
        Engine::OutsideText(std::string(whole.substr(0, Engine::DrawnPrefixSize(whole, MostCodePointsOnALine + 2))))
            .OnOneLine();
    std::vector<size_t> starts = CodePointStarts(shown.Written());
    // The marks that a letter carries past those drawn take no room on the line: a long text is weighed by what it
    // draws, so that a short name under thousands of marks is not cut as though it were long.
    if (starts.size() > MostCodePointsOnALine + 1) {
        const std::string_view written = shown.Written();
        shown = Engine::OutsideText(
            Engine::WithMarksBounded(written.substr(0, Engine::DrawnPrefixSize(written, MostCodePointsOnALine + 1))));
        starts = CodePointStarts(shown.Written());
    }
    const std::string_view text = shown.Written();
    const bool isLong = starts.size() > MostCodePointsOnALine + 1;
    if (!isLong) {
        label.SetPlainContent(shown);
        if (Fits(label)) return;
    }
    // It is cut only where the letters that it draws come apart, never inside a cluster that its script's rules shape.
    const std::vector<size_t> clusters = Engine::ClusterStarts(text);
    std::erase_if(starts, [&](size_t start) { return !std::ranges::binary_search(clusters, start); });
    if (starts.size() < 2) starts.push_back(text.size());
    // The most clusters that fit with the ellipsis: at least one, so that something of the name shows.
    size_t low = 1, high = starts.size() - 2;
    while (low < high) {
        const size_t middle = (low + high + 1) / 2;
        label.SetPlainContent(Cut(text, starts[middle]));
        if (Fits(label))
            low = middle;
        else
            high = middle - 1;
    }
    label.SetPlainContent(Cut(text, starts[low]));
}

void ShowNameCutToFit(Engine::Text& label, const std::optional<Nickname>& name) {
    if (name && name->Shows())
        SetContentCutToFit(label, name->Text());
    else
        label.SetContent(L10n::GetText(NamelessKey));
}

} // namespace Korvalen::Brisklane
