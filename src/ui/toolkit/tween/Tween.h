#pragma once

#include "engine/core/math/Curve.h"
#include "engine/core/math/Math.h"
#include "ui/toolkit/tween/TweenData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// The clock of a tween, whatever it moves. It holds its first value for two updates before its time starts.
class TweenBase {
public:
    std::string Key;

    virtual ~TweenBase() = default;

    TweenState State() const { return _state; }
    /// The eased progress, before any curve.
    float CurrentProgress() const { return _progress; }

    /// True once it has stopped.
    bool Update(float elapsedSeconds);
    /// `Complete` first shows the final value and then calls the completion callback.
    void Stop(TweenStopBehavior behavior);

    /// Throws unless a tween can start with these.
    static void Validate(const TweenData& data, ScaleFunction scaleFunc);

protected:
    void StartClock(const TweenData& data, ScaleFunction scaleFunc, std::function<void()> completion);
    virtual void Show(bool delayed) = 0;

private:
    void UpdateValue(bool delayed);
    void IncreaseCurrentTime(float elapsedSeconds);
    bool IsEndConditionMet() const;
    void SetEndTime();

    /// Its time, delay and loop count run as the tween plays.
    TweenData _data;
    ScaleFunction _scaleFunc = nullptr;
    std::function<void()> _completionCallback;
    TweenState _state = TweenState::Stopped;
    float _progress = 0;
    int _elapsedFrames = 0;
    bool _reverse = false;
};

/// Moves one value from a start to an end. It is reusable: `Start` resets everything.
template <class T>
class Tween final : public TweenBase {
public:
    using Progress = std::function<void(Tween& tween)>;

    const T& CurrentValue() const { return _value; }

    /// The first value reaches `progress` before this returns.
    void Start(T startValue, T endValue, T delayedValue, const TweenData& data, ScaleFunction scaleFunc,
               Progress progress = {}, std::function<void()> completion = {}, const Engine::Curve* curve = nullptr) {
        Validate(data, scaleFunc);
        if (data.Duration < 0) std::swap(startValue, endValue);
        _startValue = startValue;
        _endValue = endValue;
        _delayedValue = delayedValue;
        _progressCallback = std::move(progress);
        _curve = curve;
        StartClock(data, scaleFunc, std::move(completion));
    }

private:
    void Show(bool delayed) override {
        const float progress = _curve ? _curve->Evaluate(CurrentProgress()) : CurrentProgress();
        _value = delayed ? _delayedValue : Math::LerpUnclamped(_startValue, _endValue, progress);
        if (_progressCallback) _progressCallback(*this);
    }

    T _startValue{};
    T _endValue{};
    T _delayedValue{};
    T _value{};
    Progress _progressCallback;
    const Engine::Curve* _curve = nullptr;
};

using FloatTween = Tween<float>;
using Vector2Tween = Tween<Vector2>;
using Vector3Tween = Tween<Vector3>;
using Vector4Tween = Tween<Vector4>;
using ColorTween = Tween<Color>;
using QuaternionTween = Tween<Quaternion>;

/// Idle tweens of one kind; the one returned last is reused first.
template <class T>
class TweenPool {
public:
    void Init(int count) {
        for (int i = 0; i < count; ++i) _pool.push_back(std::make_shared<Tween<T>>());
    }

    std::shared_ptr<Tween<T>> GetTween() {
        if (_pool.empty()) Init(1);
        auto tween = std::move(_pool.back());
        _pool.pop_back();
        return tween;
    }

    void ReturnTween(std::shared_ptr<Tween<T>> tween) { _pool.push_back(std::move(tween)); }

private:
    std::vector<std::shared_ptr<Tween<T>>> _pool;
};

} // namespace Korvalen::Brisklane
