/*
 * Lends out effect instances by template and takes them back for reuse. A shared registry finds
 * the pool by the template's instance id. Get reuses an idle instance or creates one, and Release
 * keeps the instance or destroys it. A pool does not track what it has lent out, so whoever takes
 * an effect has to return it, and only once.
 */
#include "media/timeline/tracks/AttachedVfxPools.h"

#include "engine/core/Static.h"
#include "engine/render/effects/ParticleSystem.h"
#include "media/timeline/TimelineDirector.h"

#include <algorithm>

namespace Korvalen::Timeline {

Ref<AttachedVfx> AttachedVfxPool::Get() {
    // Drops references that have become null while they lay idle, so that the branch below cannot
    // return one.
    std::erase(_idle, nullptr);
    if (!_idle.empty()) {
        const Ref<AttachedVfx> effect = _idle.back();
        _idle.pop_back();
        return effect;
    }
    // Created inactive, so that Initialize takes the default pose before the effect is shown.
    // ParentTo activates it later.
    const auto effect = AttachedVfxPools::GetOrAddAttachedVfx(*Engine::InstantiateInactive(_template));
    effect->Initialize();
    return effect;
}

void AttachedVfxPool::Release(const Ref<AttachedVfx>& effect) {
    // A second entry for the same effect would let Get hand it to two users at once.
    if (std::count(_idle.begin(), _idle.end(), effect))
        throw Engine::InvalidOperationError("{} is in its pool already", effect->ObjectName());
    // The limit counts idle instances only. With a size of 1, three effects can be out at the same
    // time: the first to return is kept and the other two are destroyed.
    if (std::ssize(_idle) < _maxSize)
        _idle.push_back(effect);
    else
        Engine::Destroy(&effect->Owner());
}

AttachedVfxPools& AttachedVfxPools::Instance() {
    return Engine::Static<AttachedVfxPools>();
}

std::shared_ptr<AttachedVfxPool> AttachedVfxPools::TryGetPool(const Engine::SceneObject& effectTemplate) const {
    const auto found = _pools.find(effectTemplate.InstanceId());
    return found != _pools.end() ? found->second : nullptr;
}

std::shared_ptr<AttachedVfxPool> AttachedVfxPools::AddPool(Engine::SceneObject& effectTemplate, int poolSize,
                                                           bool prewarm) {
    if (TryGetPool(effectTemplate)) throw Engine::ArgumentError("{} has a pool already", effectTemplate.Name);
    const auto pool = std::make_shared<AttachedVfxPool>(&effectTemplate, poolSize);
    // Filled before it is registered, so that a template without a usable component throws here
    // and leaves no pool behind.
    if (prewarm) PrewarmPool(*pool, poolSize);
    return _pools[effectTemplate.InstanceId()] = pool;
}

void AttachedVfxPools::PrewarmPool(AttachedVfxPool& pool, int count) {
    std::vector<Ref<AttachedVfx>> effects;
    // All are taken before the first is returned. Returned one by one, the same instance would
    // come back from Get each time, and a count of 3 would create just one.
    for (int i = 0; i < count; ++i) effects.push_back(pool.Get());
    for (const Ref<AttachedVfx>& effect : effects) pool.Release(effect);
}

Ref<AttachedVfx> AttachedVfxPools::GetOrAddAttachedVfx(Engine::SceneObject& instance) {
    // The order decides: a component of its own wins, and an object with both a particle system
    // and a director is played as particles.
    if (const auto own = instance.GetComponent<AttachedVfx>()) return own;
    if (const auto particles = instance.GetComponent<Engine::ParticleSystem>()) {
        const auto effect = instance.AddComponent<AttachedParticleVfx>();
        effect->ParticleSystem = particles;
        return effect;
    }
    if (const auto director = instance.GetComponent<TimelineDirector>()) {
        const auto effect = instance.AddComponent<AttachedTimelineDirectorVfx>();
        effect->TimelineDirector = director;
        return effect;
    }
    throw Engine::ArgumentError(
        "{} needs a ParticleSystem or a TimelineDirector at its root, or an AttachedVfx of its own", instance.Name);
}

} // namespace Korvalen::Timeline
