#pragma once

#include "engine/assets/Assets.h"
#include "runner/world/pools/TemplatePool.h"

namespace Korvalen::Brisklane {

class WorldConfig;

/// The templates that get pools.
class TemplatePoolsConfig : public Engine::Asset {
public:
    std::vector<TemplatePool> PoolValues;
    /// Worlds whose kits' templates are pooled too.
    std::vector<WorldConfig*> Worlds;

    /// `PoolValues`, then the templates of `Worlds` that are not among them.
    std::vector<TemplatePool> AllPools() const;
};

/// Pools that exist only from the visit of their world until the end of the run.
class WorldTemplatePoolsConfig : public TemplatePoolsConfig {};

} // namespace Korvalen::Brisklane
