/*
 * Picks a scale, an offset or a height by the screen's width to height and applies it to an
 * object, for three components that differ in what they change. Each one stores the starting
 * values it needs in OnCreated and then runs SetCorrectSize, which runs again whenever the
 * viewport changes. Offsets are added to the stored start and not to the current value, so
 * repeated runs don't add up.
 */
#include "ui/toolkit/adapt/KvAspectRatioFitter.h"

#include "engine/input/Screen.h"
#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/adapt/AspectBands.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::array ShapeAspects = {0.475f, 0.5f, 0.5625f, 0.66f, 0.75f, 0.8f};
constexpr float TallestAspect = 0.43f;

/// Shapes taller than 9:18 are taken whole; from there on they blend.
template <class T>
T ForScreen(const std::array<T, 6>& presets) {
    const float aspect = Engine::Screen::Aspect();
    if (aspect <= ShapeAspects[0]) return presets[0];
    // Between 0.475 and 0.5 the aspect is raised to 0.5, so a screen of 0.49 is treated as 0.5 and
    // not as a mix of the first two presets.
    return BlendByAspect(ShapeAspects, presets, std::max(aspect, ShapeAspects[1]));
}

template <class T>
T ForScreen(const std::array<T, 7>& presets) {
    // A screen of 0.42 takes the first preset whole; one of 0.45 passes on the other six, whose
    // first entry is presets[1] here.
    if (Engine::Screen::Aspect() <= TallestAspect) return presets[0];
    std::array<T, 6> others;
    std::copy(presets.begin() + 1, presets.end(), others.begin());
    return ForScreen(others);
}

} // namespace

DESCRIBE(KvAspectRatioFitter, AbstractViewportBehaviour) {
    FIELD(ScalingEnabled);
    FIELD(Scales);
    FIELD(PositionOffset);
    FIELD(Offsets);
}

DESCRIBE(KvAspectRatioFitterUI, AbstractViewportBehaviour) {
    OwnUnlessSet(type, "ResizedRect", &KvAspectRatioFitterUI::ResizedRect);
    FIELD(Reposition);
    FIELD(PositionOffsets);
    FIELD(Resize);
    FIELD(SizeOffsets);
}

DESCRIBE(KvAspectRatioFitterLayoutElement, AbstractViewportBehaviour) {
    OwnUnlessSet(type, "LayoutElement", &KvAspectRatioFitterLayoutElement::LayoutElement);
    FIELD(OffsetHeight);
    FIELD(HeightOffsets);
}

void KvAspectRatioFitter::SetCorrectSize() {
    if (ScalingEnabled) GetTransform().SetLocalScale(ForScreen(Scales));
    if (PositionOffset) GetTransform().SetLocalPosition(StartPosition + ForScreen(Offsets));
}

void KvAspectRatioFitter::OnCreated() {
    StartPosition = GetTransform().LocalPosition();
    SetCorrectSize();
}

void KvAspectRatioFitterUI::SetCorrectSize() {
    if (Reposition) GetTransform().SetLocalPosition(_startPosition + ForScreen(PositionOffsets));
    if (Resize) ResizedRect->SetSizeDelta(_startSize + ForScreen(SizeOffsets));
}

void KvAspectRatioFitterUI::OnCreated() {
    _startPosition = GetTransform().LocalPosition();
    if (ResizedRect) _startSize = ResizedRect->SizeDelta();
    SetCorrectSize();
}

void KvAspectRatioFitterLayoutElement::SetCorrectSize() {
    if (OffsetHeight) LayoutElement->SetPreferredHeight(_startHeight + ForScreen(HeightOffsets));
}

void KvAspectRatioFitterLayoutElement::OnCreated() {
    // Has to be read before SetCorrectSize writes the same property, or the offset would become
    // part of the start.
    _startHeight = LayoutElement->PreferredHeight();
    SetCorrectSize();
}

} // namespace Korvalen::Brisklane
