#pragma once

#include "engine/canvas/graphics/Image.h"

namespace Korvalen::Brisklane {

/// Plays a list of sprites on an image, like a flip-book.
class UiFrameAnimationController : public Engine::UiBehaviour {
public:
    Ref<Engine::Image> Image;
    std::vector<Engine::Sprite*> Frames;
    float FramesPerSecond = 12;
    bool PlayWhenEnabled = true;
    bool Loop = true;
    bool SetNativeSizeOnFrameChange = true;
    /// Added to the element's position, frame by frame; the list may be shorter than `Frames`.
    std::vector<Vector2> FrameOffsets;

    /// Goes on from the current frame.
    void Play();
    void Stop() { _isPlaying = false; }
    void ResetAnimation();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void OnFrame() override;
    void ShowNextFrame();
    void ApplyFrame();

    Vector2 _originalAnchoredPosition{0};
    size_t _currentFrameIndex = 0;
    float _timer = 0;
    bool _isPlaying = false;
};

} // namespace Korvalen::Brisklane
