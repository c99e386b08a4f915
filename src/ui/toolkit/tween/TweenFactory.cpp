/*
 * Starts tweens, advances the listed ones each frame and takes them off the list again. One Runner
 * holds the shared state: the pools that tweens come from, the list that OnUpdate walks, and a
 * count per caller. Tween counts, starts and lists a tween, and OnUpdate hands it back to its pool
 * once it has stopped. The count is separate from the list: unlisting a tween does not lower it,
 * only AdjustTweenCount does.
 */
#include "ui/toolkit/tween/TweenFactory.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace Korvalen::Brisklane {

namespace {

constexpr int PooledTweensPerKind = 5;

struct RunningTween {
    std::shared_ptr<TweenBase> Tween;
    // Remembers the value type that the base pointer has lost, so that one list can hold tweens of
    // every kind.
    void (*ReturnToPool)(const std::shared_ptr<TweenBase>& tween);
};

struct Runner {
    /// Oldest first.
    std::vector<RunningTween> Tweens;
    // Keyed by caller id. Tween creates an entry, and AdjustTweenCount erases it once the count
    // falls below 1.
    std::unordered_map<int, int> RunningTweenCounts;
    std::tuple<TweenPool<float>, TweenPool<Vector2>, TweenPool<Vector3>, TweenPool<Vector4>, TweenPool<Color>,
               TweenPool<Quaternion>>
        Pools;
};

Runner& TheRunner() {
    return Engine::Static<Runner>();
}

template <class T>
TweenPool<T>& PoolOf() {
    return std::get<TweenPool<T>>(TheRunner().Pools);
}

template <class T>
void ReturnToPool(const std::shared_ptr<TweenBase>& tween) {
    // The cast holds because Tween stores this function beside a tween of the same T.
    PoolOf<T>().ReturnTween(std::static_pointer_cast<Tween<T>>(tween));
}

bool Unlist(const TweenBase& tween) {
    return std::erase_if(TheRunner().Tweens,
                         [&](const RunningTween& running) { return running.Tween.get() == &tween; }) > 0;
}

} // namespace

void TweenFactory::Init() {
    std::apply([](auto&... pools) { (pools.Init(PooledTweensPerKind), ...); }, TheRunner().Pools);
}

void TweenFactory::OnUpdate() {
    std::vector<RunningTween>& tweens = TheRunner().Tweens;
    for (size_t index = tweens.size(); index-- > 0;) {
        // Callbacks may add and remove tweens.
        if (index >= tweens.size()) continue;
        // A copy, because a callback may grow or shrink the vector, and the tween must outlive its
        // removal from it.
        const RunningTween running = tweens[index];
        Engine::RunLoggingErrors([&] { running.Tween->Update(Engine::Time::Delta()); });
        // Unlist is false if a callback has already removed the tween, so only a tween that this
        // loop unlists goes back to the pool.
        if (running.Tween->State() == TweenState::Stopped && Unlist(*running.Tween))
            running.ReturnToPool(running.Tween);
    }
}

template <class T>
std::shared_ptr<Tween<T>> TweenFactory::Tween(int callerId, std::string_view key, const TweenValues<T>& values,
                                              const TweenData& data, ScaleFunction scaleFunc,
                                              typename Brisklane::Tween<T>::Progress progress,
                                              std::function<void()> completion) {
    TweenBase::Validate(data, scaleFunc);
    const auto tween = PoolOf<T>().GetTween();
    tween->Key = key;
    // Counted before Start, which may complete the tween at once. The completion then takes the
    // count from 1 to 0; counted afterwards, it would find no entry and the caller would stay at
    // 1.
    ++TheRunner().RunningTweenCounts[callerId];
    tween->Start(values.Start, values.End, values.Delayed, data, scaleFunc, std::move(progress), std::move(completion));
    TheRunner().Tweens.push_back({tween, &ReturnToPool<T>});
    return tween;
}

#define INSTANTIATE_TWEEN(T)                                                                                           \
    template std::shared_ptr<Tween<T>> TweenFactory::Tween<T>(int, std::string_view, const TweenValues<T>&,            \
                                                              const TweenData&, ScaleFunction,                         \
                                                              Brisklane::Tween<T>::Progress, std::function<void()>)
// The template's body is in this file, so a value type needs a line here as well as a pool in
// Runner.
INSTANTIATE_TWEEN(float);
INSTANTIATE_TWEEN(Vector2);
INSTANTIATE_TWEEN(Vector3);
INSTANTIATE_TWEEN(Vector4);
INSTANTIATE_TWEEN(Color);
INSTANTIATE_TWEEN(Quaternion);

int TweenFactory::AdjustTweenCount(int callerId, int adjustment) {
    auto& counts = TheRunner().RunningTweenCounts;
    const auto found = counts.find(callerId);
    if (found == counts.end()) return 0;
    const int count = found->second += adjustment;
    // From 2, an adjustment of -1 leaves 1 and keeps the entry; the next one returns 0 and erases
    // it.
    if (count < 1) counts.erase(found);
    return count;
}

bool TweenFactory::RemoveTween(TweenBase& tween, TweenStopBehavior behavior) {
    tween.Stop(behavior);
    return Unlist(tween);
}

bool TweenFactory::RemoveTweenKey(std::string_view key, TweenStopBehavior behavior) {
    const std::vector<RunningTween>& tweens = TheRunner().Tweens;
    const auto found = std::find_if(tweens.rbegin(), tweens.rend(),
                                    [key](const RunningTween& running) { return running.Tween->Key == key; });
    // Tweens without a key would all match an empty one, so it removes nothing.
    if (key.empty() || found == tweens.rend()) return false;
    // Keeps the tween alive while RemoveTween erases the list's own pointer to it.
    const auto tween = found->Tween;
    RemoveTween(*tween, behavior);
    return true;
}

} // namespace Korvalen::Brisklane
