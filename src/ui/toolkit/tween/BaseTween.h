#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Event.h"

namespace Korvalen::Brisklane {

/// A simple animation that runs by itself: forward it speeds up from 0 to 1, backward from 1 down to 0.
class BaseTween : public Engine::UiBehaviour {
public:
    enum class Type { Forward, Backward };

    float Duration = 1;
    /// Raised just before the last progress is shown.
    Event<> OnFinish;

    virtual void StartAnimation(Type type);

protected:
    virtual void UpdateProgress(float progress) = 0;

private:
    void OnFrame() override { UpdateAnimation(); }
    void UpdateAnimation();

    Type _animationType = Type::Forward;
    float _startTime = 0;
    bool _animate = false;
};

/// Fades a graphic through a copy of its material.
class GraphicFadeTween : public BaseTween {
public:
    Ref<Engine::Graphic> Image;

    void StartAnimation(Type type) override;

protected:
    void UpdateProgress(float progress) override;

private:
    Color _initialColor;
};

class MoveTween : public BaseTween {
public:
    Vector2 From{0};
    Vector2 To{0};

protected:
    void UpdateProgress(float progress) override;
};

} // namespace Korvalen::Brisklane
