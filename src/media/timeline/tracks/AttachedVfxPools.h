#pragma once

#include "media/timeline/tracks/AttachedVfx.h"

#include <map>

namespace Korvalen::Timeline {

/// The idle instances of one effect template. Those that are returned to a full pool are destroyed.
class AttachedVfxPool {
public:
    AttachedVfxPool(const Ref<Engine::SceneObject>& effectTemplate, int maxSize)
        : _template(effectTemplate), _maxSize(maxSize) {}

    Ref<AttachedVfx> Get();
    /// Throws for an instance that is in the pool already.
    void Release(const Ref<AttachedVfx>& effect);

private:
    Ref<Engine::SceneObject> _template;
    int _maxSize;
    std::vector<Ref<AttachedVfx>> _idle;
};

/// One pool for each effect template.
class AttachedVfxPools {
public:
    static AttachedVfxPools& Instance();
    /// Starts over without pools.
    static void Initialize() { Instance() = {}; }

    /// None when the template has no pool.
    std::shared_ptr<AttachedVfxPool> TryGetPool(const Engine::SceneObject& effectTemplate) const;
    /// Throws when it has one already.
    std::shared_ptr<AttachedVfxPool> AddPool(Engine::SceneObject& effectTemplate, int poolSize, bool prewarm);

    static void PrewarmPool(AttachedVfxPool& pool, int count);
    static Ref<AttachedVfx> GetOrAddAttachedVfx(Engine::SceneObject& instance);

private:
    /// By the template's instance id.
    std::map<int, std::shared_ptr<AttachedVfxPool>> _pools;
};

} // namespace Korvalen::Timeline
