/*
 * Hands out clones of one template and takes them back, keeping each in either the free or the
 * used list. `New` moves an instance to the used list before its `OnSpawn`, and `Delete` runs
 * `OnDeSpawn` before the instance becomes free again. The counters move only while the manager
 * counts.
 */
#include "runner/world/pools/TemplatePool.h"

#include "engine/assets/Describe.h"
#include "runner/placeables/collision/KvBoxCollider.h"
#include "runner/world/pools/TemplatePoolManager.h"

namespace Korvalen::Brisklane {

DESCRIBE(TemplatePool) {
    REQUIRED(TemplateSource);
    FIELD(Count);
    type.Shorthand({"TemplateSource", "Count"});
    type.AfterRead([](TemplatePool& pool, const Engine::Node& node, Engine::LoadContext&) {
        // Runs after reading because the template must be resolved first. The same reference text
        // yields the same id.
        pool.TemplateSource->Identify(node["TemplateSource"].Text());
    });
}

Ref<PoolTemplateBase> TemplatePool::New(TemplatePoolManager& manager) {
    const bool overflows = _free.empty();
    if (overflows) _free.push_back(CreateInstance(manager));
    const Ref<PoolTemplateBase> instance = _free.back();
    _free.pop_back();
    // The empty reference has already left the list, so the next call goes on to another instance.
    if (!instance) throw Engine::InvalidOperationError("Pool instance is null: {}", ToString());

    _used.push_back(instance);
    if (manager.IsCounting()) {
        ++TelemetrySpawnCount;
        TelemetryOverflowCount += overflows;
        TelemetryPeakUsedCount = std::max(TelemetryPeakUsedCount, UsedCount());
    }
    instance->OnSpawn(manager);
    return instance;
}

Ref<PoolTemplateBase> TemplatePool::CreateInstance(TemplatePoolManager& manager) const {
    if (!TemplateSource) throw Engine::InvalidOperationError("Pool TemplateSource is null");

    const Ref<PoolTemplateBase> instance = Engine::Instantiate(TemplateSource, &manager.GetTransform());
    // Instances carry no `KvCollider`, not even on inactive children. They are removed before
    // `OnInit`, which therefore finds none.
    for (const auto& collider : instance->GetComponentsInChildren<KvCollider>(Engine::Search::IncludeInactive))
        Engine::DestroyNow(collider);
    instance->OnInit(manager);
    return instance;
}

void TemplatePool::Delete(PoolTemplateBase& instance, TemplatePoolManager& manager) {
    const auto used = std::ranges::find(_used, &instance, &Ref<PoolTemplateBase>::Get);
    // Without this exit, returning an instance twice would list it as free twice and hand it to
    // two users.
    if (used == _used.end()) return;
    _used.erase(used);

    instance.OnDeSpawn(manager);
    if (manager.IsCounting()) ++TelemetryDespawnCount;
    _free.push_back(&instance);
    Engine::Transform& transform = instance.GetTransform();
    // Brings back an instance that its user attached elsewhere.
    if (transform.Parent() != &manager.GetTransform())
        transform.SetParent(&manager.GetTransform(), Engine::Keep::Local);
}

bool TemplatePool::TryDestroyFreeInstance() {
    if (_free.empty()) return false;
    if (_free.back()) Engine::Destroy(&_free.back()->Owner());
    _free.pop_back();
    return true;
}

void TemplatePool::ResetTelemetryCounters() {
    TelemetryPeakUsedCount = UsedCount();
    TelemetrySpawnCount = TelemetryDespawnCount = TelemetryOverflowCount = 0;
}

void TemplatePool::Destroy() {
    // Used instances join the free list, so that one loop destroys them all.
    _free.insert(_free.end(), _used.begin(), _used.end());
    _used.clear();
    while (TryDestroyFreeInstance()) {
    }
    Count = 0;
}

std::string TemplatePool::ToString() const {
    return fmt::format("{} T{}-U{}:F{}", TemplateSource ? TemplateSource->ObjectName() : "", TotalCount(), UsedCount(),
                       FreeCount());
}

} // namespace Korvalen::Brisklane
