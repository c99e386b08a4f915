/*
 * Shifts the edges of UI rectangles by the heights of the status bar and the home indicator,
 * converted to canvas units. OnCreated stores the original edges. Resize, on the first frame and
 * on NotchResized while active, stores the two offsets for all instances, restores the originals
 * and applies the offsets anew. NotchExtender works once and reads the stored top offset to place
 * its close button.
 */
#include "ui/toolkit/adapt/NotchResizer.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "services/device/NotchManager.h"
#include "ui/toolkit/adapt/SaferAreaSystem.h"

namespace Korvalen::Brisklane {

namespace {

struct NotchOffsets {
    float Top = 0;
    float Bottom = 0;
};

// Adds to the current offsets, where a positive value moves an edge up, so a second call without a
// Reset in between would move it twice.
void MoveEdges(Engine::RectTransform& rect, float bottom, float top) {
    rect.SetOffsets(rect.OffsetMin() + Vector2(0, bottom), rect.OffsetMax() + Vector2(0, top));
}

} // namespace

DESCRIBE(NotchResizer::FootersRectMode) {
    REQUIRED(Rect);
    FIELD(BackgroundMode);
    type.Shorthand({"Rect", "BackgroundMode"});
}

DESCRIBE(NotchResizer, Engine::UiBehaviour) {
    FIELD(ResizeHeader);
    FIELD(HeadersRect);
    FIELD(ResizeContent);
    FIELD(ContentsRect);
    FIELD(ResizeFooter);
    FIELD(FootersRect);
    FIELD(AddedBottomOffset);
    FIELD(Canvas);
}

DESCRIBE(NotchExtender, Engine::UiBehaviour) {
    FIELD(CloseButton);
}

float NotchResizer::TopOffset() {
    return Engine::Static<NotchOffsets>().Top;
}

float NotchResizer::BottomOffset() {
    return Engine::Static<NotchOffsets>().Bottom;
}

void NotchResizer::Resize() {
    // Comes first because AndroidToCanvas reads the canvas height.
    if (!Canvas) Canvas = &RectTransform();
    Engine::Static<NotchOffsets>() = {AndroidToCanvas(NotchManager::AndroidStatusBar()),
                                      AndroidToCanvas(NotchManager::AndroidHomeIndicator())};
    Reset();
    Adjust();
}

float NotchResizer::AndroidToCanvas(int pixels) const {
    // On a canvas 1920 units high and a display of 2400 pixels, 100 pixels become 80 units.
    return Canvas->Height() * static_cast<float>(pixels) / NotchManager::AndroidResolution().y;
}

void NotchResizer::OnCreated() {
    const auto capture = [](const Engine::RectTransform& rect) {
        return RectData{rect.OffsetMin(), rect.OffsetMax(), rect.SizeDelta()};
    };
    // Entry i here belongs to entry i of the public list. An element added to a list after this
    // has no stored data, and at() in Reset throws for it.
    for (const auto& header : HeadersRect) _initialHeadersRectData.push_back(capture(*header));
    for (const auto& content : ContentsRect) _initialContentsRectData.push_back(capture(*content));
    for (const auto& footer : FootersRect) _initialFootersRectData.push_back(capture(*footer.Rect));
}

void NotchResizer::OnActivated() {
    if (const auto notches = NotchManager::Instance()) notches->NotchResized.Add(this, &NotchResizer::Resize);
}

void NotchResizer::OnDeactivated() {
    if (const auto notches = NotchManager::Instance()) notches->NotchResized.RemoveAll(this);
}

void NotchResizer::Reset() {
    const auto restore = [](Engine::RectTransform& rect, const RectData& data) {
        rect.SetOffsets(data.OffsetMin, data.OffsetMax);
    };
    for (size_t i = 0; ResizeContent && i < ContentsRect.size(); ++i)
        restore(*ContentsRect[i], _initialContentsRectData.at(i));
    for (size_t i = 0; ResizeHeader && i < HeadersRect.size(); ++i)
        restore(*HeadersRect[i], _initialHeadersRectData.at(i));
    // Restores just what Adjust changes: the offsets for a background, the size for other footers.
    for (size_t i = 0; ResizeFooter && i < FootersRect.size(); ++i) {
        if (FootersRect[i].BackgroundMode)
            restore(*FootersRect[i].Rect, _initialFootersRectData.at(i));
        else
            FootersRect[i].Rect->SetSizeDelta(_initialFootersRectData.at(i).SizeDelta);
    }
}

void NotchResizer::Adjust() {
    // With an added 10 and an offset of 34 this is 44: contents end 44 higher, a background
    // reaches 44 lower and other footers grow 44 taller.
    const float bottom = AddedBottomOffset + BottomOffset();
    if (ResizeContent) {
        for (const auto& content : ContentsRect) MoveEdges(*content, bottom, -TopOffset());
    }
    if (ResizeHeader) {
        for (const auto& header : HeadersRect) MoveEdges(*header, 0, TopOffset());
    }
    if (!ResizeFooter) return;
    for (const auto& [rect, isBackground] : FootersRect) {
        if (isBackground)
            MoveEdges(*rect, -bottom, 0);
        else
            rect->SetSizeDelta(rect->SizeDelta() + Vector2(0, bottom));
    }
}

void NotchExtender::OnFirstFrame() {
    if (!NotchManager::HasNotch()) return;
    MoveEdges(RectTransform(), -SaferAreaSystem::GetBottomOffset(), SaferAreaSystem::GetTopOffset());
    if (!CloseButton) return;
    // With anchors and pivot in the parent's upper right corner, an anchored y of -80 puts the
    // button's upper edge 80 below the parent's.
    CloseButton->SetAnchors(Vector2(1), Vector2(1));
    CloseButton->SetPivot(Vector2(1));
    CloseButton->SetAnchoredPosition({CloseButton->AnchoredPosition().x, -NotchResizer::TopOffset()});
}

} // namespace Korvalen::Brisklane
