#pragma once

#include "runner/world/pools/PoolTemplateBase.h"

namespace Korvalen::Brisklane {

/// The instances of one template. It grows by one whenever it is asked while empty, and keeps what it takes back, so a
/// despawned instance may still be read.
class TemplatePool {
public:
    Ref<PoolTemplateBase> TemplateSource;
    /// What the pool is expected to need. It neither limits nor fills the pool.
    int Count = 10;

    Ref<PoolTemplateBase> New(TemplatePoolManager& manager);
    /// Ignores an instance that is not handed out.
    void Delete(PoolTemplateBase& instance, TemplatePoolManager& manager);
    bool TryDestroyFreeInstance();
    /// Destroys every instance, also those in use.
    void Destroy();

    int FreeCount() const { return static_cast<int>(_free.size()); }
    int UsedCount() const { return static_cast<int>(_used.size()); }
    int TotalCount() const { return FreeCount() + UsedCount(); }
    std::string ToString() const;

private:
    Ref<PoolTemplateBase> CreateInstance(TemplatePoolManager& manager) const;

    std::vector<Ref<PoolTemplateBase>> _free;
    std::vector<Ref<PoolTemplateBase>> _used;
};

} // namespace Korvalen::Brisklane
