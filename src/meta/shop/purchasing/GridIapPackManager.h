#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
struct GridIapPack;

/// The contents of the store's packs, as the configuration document lists them.
class GridIapPackManager : public Engine::Trackable {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Event<> OnGridIapsChange;

    void Setup();
    bool Ready() const;
    /// Null for an unknown id, and while not ready.
    std::shared_ptr<GridIapPack> GetPack(std::string_view id) const;
    static std::optional<int> GetAmount(const GridIapPack& pack, std::string_view itemId);
};

} // namespace Korvalen::Enterprise
