/*
 * Steps through the cells of a square sheet by the clock and writes the result into two texture
 * slots and a blend factor. The material it writes to is a clone made in Init, so Init must run
 * before OnUpdate. The slots are rewritten only when the frame changes, while the blend factor is
 * set at each update.
 */
#include "ui/toolkit/images/InterpolatedSpritesheetController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/core/time/Time.h"

#include <utility>

namespace Korvalen::Brisklane {

namespace {
constexpr const char* FadingOutSlot = "_MainTex1_ST";
constexpr const char* FadingInSlot = "_MainTex2_ST";
} // namespace

DESCRIBE(InterpolatedSpritesheetController, Engine::Component) {
    FIELD(AnimationSpeed);
    FIELD(NumberOfSpritesInOneDimension);
    FIELD(NumberOfMissingFrames);
    FIELD(IsInterpolated);
    REQUIRED(Image);
}

void InterpolatedSpritesheetController::Init() {
    _material = Need(Image->Material()).Clone();
    Image->SetOwnMaterial(_material);
    const float scale = 1.0f / NumberOfSpritesInOneDimension;
    for (const char* slot : {FadingOutSlot, FadingInSlot}) _material->SetVector(slot, {scale, scale, 0, 0});
}

void InterpolatedSpritesheetController::OnUpdate() {
    const int frameCount = NumberOfSpritesInOneDimension * NumberOfSpritesInOneDimension - NumberOfMissingFrames;
    const float framesPlayed = Engine::Time::Now() * AnimationSpeed;
    // A 4 by 4 sheet with 2 empty cells runs through the indices 0 to 13. The lower bound of 1
    // keeps the remainder from dividing by zero.
    const int previousIndex = std::exchange(_index, Math::ToInt(framesPlayed) % std::max(frameCount, 1));
    Need(_material).SetFloat("_BlendingFactor", IsInterpolated ? glm::fract(framesPlayed) : 0);
    if (_index == previousIndex) return;
    ShowFrame(FadingOutSlot, previousIndex);
    ShowFrame(FadingInSlot, _index);
}

void InterpolatedSpritesheetController::ShowFrame(const char* textureSlot, int frame) {
    const float scale = 1.0f / NumberOfSpritesInOneDimension;
    const int column = frame % NumberOfSpritesInOneDimension;
    const int rowFromTop = frame / NumberOfSpritesInOneDimension;
    // Frames are counted from the top but the offset from the bottom: frame 6 of a 4 by 4 sheet is
    // in column 2 of row 1 and gets the offset (0.5, 0.5).
    _material->SetVector(textureSlot, {scale, scale, scale * column, 1 - scale * (rowFromTop + 1)});
}

} // namespace Korvalen::Brisklane
