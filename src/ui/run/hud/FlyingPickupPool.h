#pragma once

#include "engine/core/Dep.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"
#include "media/audio/AudioEventObject.h"

#include <typeindex>

namespace Korvalen::Engine {
class Animator;
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AnchoredInterpolator;
class FlyingPickupPool;
class RunnerStateData;

/// An icon that flies from the runner to a counter of the HUD. Its clip moves it, and says when it has arrived and
/// when it is done.
class FlyingPickupController : public Engine::Component {
public:
    struct Flight {
        Ref<Engine::Transform> Start;
        Ref<Engine::Transform> End;
        /// How it swings out on the way.
        Vector3 Offset{0};
        /// Seconds for which it waits at the start.
        float Delay = 0;
    };

    Ref<Brisklane::AnchoredInterpolator> AnchoredInterpolator;
    Ref<Engine::Animator> Animator;
    Ref<Engine::ParticleSystem> SparksPS;
    Audio::AudioEventObject AudioEventStart;

    Ref<FlyingPickupPool> ParentPool;

    void SetAndPlay(const Flight& flight);
    virtual void OnBarReached() {}
    void OnAnimationEnd();
    void ResetAndDisable();

private:
    Engine::Task<> Start(float delay);
};

class FlyingHealthController : public FlyingPickupController {};

/// The HUD's token counter rises when it arrives.
class FlyingTokenController : public FlyingPickupController {
public:
    void SetAndPlay(const Flight& flight, RunnerStateData& run, int amount);
    void OnBarReached() override;

private:
    Dep<RunnerStateData> _runnerStateData;
    int _rewardTokenAmount = 0;
};

/// Keeps the flying icons, by class. It grows on demand and never shrinks.
class FlyingPickupPool : public Engine::Component {
public:
    struct Entry {
        Ref<FlyingPickupController> Template;
        int PoolSize = 0;
    };

    std::vector<Entry> Entries;

    template <class T>
    T& GetFromPool() {
        return static_cast<T&>(Take(typeid(T)));
    }
    void ReturnToPool(FlyingPickupController& pickup);

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    struct Pool {
        Ref<FlyingPickupController> Template;
        std::vector<Ref<FlyingPickupController>> Idle;
    };

    Pool& PoolOf(const std::type_info& type);
    FlyingPickupController& Take(const std::type_info& type);
    void Grow(Pool& pool);

    std::map<std::type_index, Pool> _pools;
};

} // namespace Korvalen::Brisklane
