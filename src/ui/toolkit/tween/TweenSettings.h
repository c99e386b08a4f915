#pragma once

#include "engine/core/Ref.h"
#include "foundation/game/SharedValues.h"
#include "ui/toolkit/tween/TweenData.h"

#include <functional>
#include <memory>

namespace Korvalen::Brisklane {

/// What tween components and tween assets have in common: their timing, their easing and whom they tell at the end.
class TweenSettings {
public:
    /// `Ease` in content.
    Ease TweenScaleIndex = Ease::Linear;
    Enterprise::FloatReference Duration = 1.0f;
    Brisklane::PlayMode PlayMode = Brisklane::PlayMode::Once;
    int LoopCount = 0;
    float Beginning = 0;
    float Change = 1;
    float Param1 = 0;
    float Param2 = 0;
    /// Only uniform scale tweens follow it.
    bool PlayReversed = false;

    /// Negative while reversed.
    float GetDuration() const { return PlayReversed ? -Duration.Value() : Duration.Value(); }
    /// It is called once for each tween that completes while `owner` lives, and forgotten after the last.
    void SetCompletionFunction(const Engine::Trackable* owner, std::function<void()> completion);

protected:
    TweenData MakeData(float delay, float duration) const;
    /// The completion callback for the tweens of this caller. It is safe to call after the caller has died.
    std::function<void()> CompleteTween(int callerId) const;

private:
    std::shared_ptr<std::function<void()>> _completionFunction = std::make_shared<std::function<void()>>();
};

} // namespace Korvalen::Brisklane
