#pragma once

#include "engine/scene/Transform.h"
#include "ui/toolkit/tween/TweenSettings.h"

#include <optional>

namespace Korvalen::Brisklane {

/// A tween as an asset, to be played on any element. Its completion and direction are shared by all who play it.
class TweenDataSO : public Engine::Asset, public TweenSettings {
public:
    Enterprise::FloatReference Delay = 0.0f;

    /// Always starts a new tween.
    virtual void Play(const Ref<Engine::Transform>& target, std::optional<float> delay = {}) {}
    /// `completion` is dropped when its owner dies.
    void Play(const Ref<Engine::Transform>& target, const Engine::Trackable* owner, std::function<void()> completion,
              std::optional<float> delay = {});
};

class ScaleTweenData : public TweenDataSO {
public:
    Enterprise::Vector2Reference StartScale = Vector2(1);
    Enterprise::Vector2Reference EndScale = Vector2(1);
    Enterprise::Vector2Reference DelayScale = Vector2(0);

    using TweenDataSO::Play;
    void Play(const Ref<Engine::Transform>& target, std::optional<float> delay = {}) override;
};

/// The tweens of a button's states.
struct TweenEvents {
    TweenDataSO* HighlightedEvent = nullptr;
    TweenDataSO* PressedEvent = nullptr;
    TweenDataSO* DisabledEvent = nullptr;

    bool operator==(const TweenEvents&) const = default;
};

} // namespace Korvalen::Brisklane
