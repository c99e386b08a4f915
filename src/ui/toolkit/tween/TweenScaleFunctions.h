#pragma once

#include "ui/toolkit/tween/TweenData.h"

#include <array>

namespace Korvalen::Brisklane {

/// The easings of tweens: each turns the elapsed time into a progress, which may overshoot 0..1.
struct TweenScaleFunctions {
    /// Indexed by `Ease`.
    static const std::array<ScaleFunction, 24> TweenTypes;

    /// Throws for a value outside the table.
    static ScaleFunction Of(Ease ease);

    static float EaseInPower(float progress, int power);
    static float EaseOutPower(float progress, int power);
    static float EaseInOutPower(float progress, int power);
};

/// Easings that run from `beginning` to `beginning + change` while `time` runs from 0 to `duration`.
namespace EaseFunctions {
constexpr float DefaultOvershoot = 1.70158f;

float BounceEaseOut(float time, float beginning, float change, float duration);
float BounceEaseIn(float time, float beginning, float change, float duration);
float EaseOutBack(float time, float beginning, float change, float duration, float overshoot = DefaultOvershoot);
float EaseInBack(float time, float beginning, float change, float duration, float overshoot = DefaultOvershoot);
float EaseInOutBack(float time, float beginning, float change, float duration, float overshoot = DefaultOvershoot);
float ElasticEaseIn(float time, float beginning, float change, float duration);
float ElasticEaseOut(float time, float beginning, float change, float duration, float periodFactor = 0,
                     float phaseDivisor = 0);
float ElasticEaseInOut(float time, float beginning, float change, float duration);
} // namespace EaseFunctions

} // namespace Korvalen::Brisklane
