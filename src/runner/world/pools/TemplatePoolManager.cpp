/*
 * Keeps one pool per template hash id and routes each spawn and despawn to it by that id. `Init`
 * creates the global pools and remembers their counts; `LoadWorldTemplatePools` adds pools of a
 * world or raises the counts of existing ones. `ResetTemplatePools` uses the remembered counts to
 * undo this, and leaves special pools alone.
 */
#include "runner/world/pools/TemplatePoolManager.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "runner/world/TrackCheck.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"

namespace Korvalen::Brisklane {

namespace {

/// Special pools whose id is taken get theirs from the bottom of the range.
struct SpecialPoolIds {
    // Incremented before use, so the first id given out is the minimum plus 1.
    int HashKeyIndex = std::numeric_limits<int>::min();
};

} // namespace

DESCRIBE(TemplatePoolManager, ActiveComponent) {
    REQUIRED(GlobalConfig);
    FIELD(UniverseConfig);
    type.Check([](TemplatePoolManager& manager) {
        if (manager.UniverseConfig) TrackCheck::Pools(*manager.UniverseConfig, *manager.GlobalConfig);
    });
}

Engine::Task<> TemplatePoolManager::Init(int poolsPerFrame) {
    RepopulateOnDemandWorldConfigs();

    int createdThisFrame = 0;
    for (const TemplatePool& entry : Need(GlobalConfig).AllPools()) {
        _globalCounts[entry.TemplateSource->HashId] = entry.Count;
        // Only pools that are really new use up the frame's budget. With 2 per frame, three new
        // pools take two frames, and an id that already exists costs nothing.
        if (InitializePool(entry) && ++createdThisFrame >= poolsPerFrame) {
            createdThisFrame = 0;
            co_await Engine::NextFrame();
        }
    }
}

void TemplatePoolManager::RepopulateOnDemandWorldConfigs() {
    _onDemandWorldConfigRefs.clear();
    if (!UniverseConfig) return;

    for (const WorldConfig* world : UniverseConfig->SecondaryWorlds()) {
        if (!world) throw Engine::InvalidOperationError("The world reference is null.");
        const AssetReference& reference = world->WorldTemplatePoolsConfigRef;
        // Worlds may share a configuration, which is listed once.
        if (reference.IsValid() && !std::ranges::count(_onDemandWorldConfigRefs, reference))
            _onDemandWorldConfigRefs.push_back(reference);
    }
}

bool TemplatePoolManager::InitializePool(const TemplatePool& entry) {
    // An existing pool stays untouched, including its instances and its `Count`; the result tells
    // whether one was added.
    return _pools.try_emplace(entry.TemplateSource->HashId, entry).second;
}

const TemplatePool* TemplatePoolManager::FindPool(int hashId) const {
    const auto pool = _pools.find(hashId);
    return pool == _pools.end() ? nullptr : &pool->second;
}

Ref<PoolTemplateBase> TemplatePoolManager::Spawn(int hashId) {
    const auto pool = _pools.find(hashId);
    return pool == _pools.end() ? nullptr : pool->second.New(*this);
}

void TemplatePoolManager::Despawn(PoolTemplateBase& instance) {
    const auto pool = _pools.find(instance.HashId);
    if (pool != _pools.end()) pool->second.Delete(instance, *this);
}

void TemplatePoolManager::CreateSpecialPool(const Ref<PoolTemplateBase>& instance) {
    if (!instance) return;
    while (IsInPool(instance->HashId)) instance->HashId = ++Engine::Static<SpecialPoolIds>().HashKeyIndex;

    // The id is settled by now, which matters because it becomes the key below and `Despawn` finds
    // the pool through it.
    instance->GetTransform().SetParent(&GetTransform(), Engine::Keep::Local);
    // The object serves as the template only and is not in the free list, so the first spawn
    // clones it.
    _pools[instance->HashId].TemplateSource = instance;
    _specialPoolKeys.insert(instance->HashId);
}

void TemplatePoolManager::LoadWorldTemplatePools(WorldConfig& world) {
    if (!world.ShouldLoadTemplatePoolsOnDemand()) {
        throw Engine::InvalidOperationError(
            "The \"{}\" world is not configured to have template pools loaded on demand", world.WorldName);
    }
    for (const TemplatePool& entry : GetOrLoadOnDemandWorldConfig(world).AllPools()) {
        InitializePool(entry);
        if (IsCounting()) _counting->OnWorldPoolLoaded(entry.TemplateSource->HashId, world.WorldName);
        int& count = _pools.at(entry.TemplateSource->HashId).Count;
        // The pool may have existed with another count, and the larger need wins: 10 and 25 give
        // 25.
        count = std::max(count, entry.Count);
    }
}

WorldTemplatePoolsConfig& TemplatePoolManager::GetOrLoadOnDemandWorldConfig(WorldConfig& world) {
    // A reference into the map, so the loaded pointer is cached by the assignment. After a failed
    // load the entry stays null and the next call tries again.
    WorldTemplatePoolsConfig*& config = _loadedWorldConfigs[&world];
    if (!config) config = world.WorldTemplatePoolsConfigRef.Load<WorldTemplatePoolsConfig>();
    if (!config) {
        throw Engine::InvalidOperationError("Could not find template pools configuration for the \"{}\" world",
                                            world.WorldName);
    }
    return *config;
}

void TemplatePoolManager::UnloadWorldTemplatePools(WorldConfig& world) {
    // Forgets the configuration only, so the next load resolves the reference again.
    _loadedWorldConfigs.erase(&world);
}

void TemplatePoolManager::ResetTemplatePools() {
    for (auto& [key, pool] : _pools) {
        if (_specialPoolKeys.contains(key)) continue;
        const auto global = _globalCounts.find(key);
        if (global == _globalCounts.end()) {
            // A pool that only a world brought loses its used instances too, so nobody may hold on
            // to them past this call.
            pool.Destroy();
            continue;
        }
        // Removes free instances only. If a world raised the count from 10 to 25, up to 15 are
        // destroyed, fewer if the free list runs out.
        for (int excess = pool.Count - global->second; excess > 0; --excess) pool.TryDestroyFreeInstance();
        pool.Count = global->second;
    }
    // Erased after the loop, because removing the current entry inside it would invalidate its
    // iterator.
    std::erase_if(_pools, [&](const auto& entry) {
        return !_specialPoolKeys.contains(entry.first) && !_globalCounts.contains(entry.first);
    });
}

} // namespace Korvalen::Brisklane
