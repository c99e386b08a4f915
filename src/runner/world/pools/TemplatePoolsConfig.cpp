/*
 * Gathers the pooled templates into one list without repeats: first the configured pools, then
 * those that each world's kit uses once its blocks are built. Both go through the same check, so a
 * configured pool wins over the default one made for a kit's template.
 */
#include "runner/world/pools/TemplatePoolsConfig.h"

#include "engine/assets/Describe.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/kit/TrackKit.h"
#include <map>

namespace Korvalen::Brisklane {

DESCRIBE(TemplatePoolsConfig, Engine::Asset) {
    FIELD(PoolValues);
    FIELD(Worlds);
}

DESCRIBE(WorldTemplatePoolsConfig, TemplatePoolsConfig) {}

std::vector<TemplatePool> TemplatePoolsConfig::AllPools() const {
    std::vector<TemplatePool> pools;
    std::map<int, Ref<PoolTemplateBase>> sources;
    const auto add = [&](const TemplatePool& pool) {
        const auto [known, isNew] = sources.emplace(pool.TemplateSource->HashId, pool.TemplateSource);
        // A template met again is skipped, while a different template with the same hash id
        // throws, since the map could keep just one of them.
        if (isNew) pools.push_back(pool);
        if (known->second != pool.TemplateSource)
            throw Engine::ContentError("Two templates called {} share a hash id", known->second->ObjectName());
    };

    for (const TemplatePool& pool : PoolValues) add(pool);
    for (WorldConfig* world : Worlds) {
        // The kit knows the templates of the blocks that it has built.
        Need(world).BuildBlocks();
        for (const auto& [name, source] : Need(world->Kit).UsedTemplates()) {
            TemplatePool pool;
            pool.TemplateSource = source;
            add(pool);
        }
    }
    return pools;
}

} // namespace Korvalen::Brisklane
