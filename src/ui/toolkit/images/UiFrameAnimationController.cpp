/*
 * Moves an index through a list of sprites by elapsed time. Each change of the index ends in
 * ApplyFrame, the one place that touches the image and the position. OnCreated has to record the
 * position before ApplyFrame first moves the element.
 */
#include "ui/toolkit/images/UiFrameAnimationController.h"

#include "engine/core/time/Time.h"
#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

DESCRIBE(UiFrameAnimationController, Engine::UiBehaviour) {
    OwnUnlessSet(type, "Image", &UiFrameAnimationController::Image);
    FIELD(Frames);
    FIELD(FramesPerSecond);
    FIELD(PlayWhenEnabled);
    FIELD(Loop);
    FIELD(SetNativeSizeOnFrameChange);
    FIELD(FrameOffsets);
    METHOD(Play);
    METHOD(Stop);
    METHOD(ResetAnimation);
}

void UiFrameAnimationController::Play() {
    // After a run without Loop the index stays on the last frame, so a replay from the start needs
    // ResetAnimation first.
    if (Frames.empty()) return;
    _isPlaying = true;
    ApplyFrame();
}

void UiFrameAnimationController::ResetAnimation() {
    // _isPlaying is left alone: a running animation goes on from the first frame.
    _currentFrameIndex = 0;
    _timer = 0;
    ApplyFrame();
}

void UiFrameAnimationController::OnCreated() {
    _originalAnchoredPosition = RectTransform().AnchoredPosition();
}

void UiFrameAnimationController::OnActivated() {
    ResetAnimation();
    if (PlayWhenEnabled) Play();
}

void UiFrameAnimationController::OnFrame() {
    if (!_isPlaying || Frames.empty() || FramesPerSecond <= 0) return;
    const float frameSeconds = 1 / FramesPerSecond;
    // At 12 frames a second a step lasts 0.083 s, so a delta of 0.2 s makes two steps and carries
    // 0.033 s over. With a negative rate this loop would not end, hence the check above.
    for (_timer += Engine::Time::Delta(); _timer >= frameSeconds; _timer -= frameSeconds) ShowNextFrame();
}

void UiFrameAnimationController::ShowNextFrame() {
    if (++_currentFrameIndex >= Frames.size()) {
        _currentFrameIndex = Loop ? 0 : Frames.size() - 1;
        _isPlaying = Loop;
    }
    ApplyFrame();
}

void UiFrameAnimationController::ApplyFrame() {
    if (!Image || _currentFrameIndex >= Frames.size()) return;
    AtlasImage::ShowOn(*Image, Frames[_currentFrameIndex]);
    if (SetNativeSizeOnFrameChange) Image->SetNativeSize();
    // Offsets count from the original position, so they do not add up from frame to frame.
    const Vector2 offset = _currentFrameIndex < FrameOffsets.size() ? FrameOffsets[_currentFrameIndex] : Vector2(0);
    RectTransform().SetAnchoredPosition(_originalAnchoredPosition + offset);
}

} // namespace Korvalen::Brisklane
