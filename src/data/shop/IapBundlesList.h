#pragma once

#include "engine/assets/Assets.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

/// The yards and characters that a bundle grants.
struct IapBundleRewards : Engine::Asset {
    std::vector<std::string> WorldIds;
    std::vector<std::string> SkinIds;

    bool HasSkin(std::string_view id) const;
};

struct IapBundlesList : Engine::Asset {
    IapBundleRewards* AllWorldsBundle = nullptr;
    IapBundleRewards* MegaSaleBundle = nullptr;
    IapBundleRewards* VIPCharactersBundle = nullptr;
    IapBundleRewards* FullGameBundle = nullptr;
    IapBundleRewards* DinoWorldBundle = nullptr;

    /// The first list to call it becomes the instance.
    void Init();
    /// Throws before `Init`.
    static IapBundlesList& Instance();
};

} // namespace Korvalen::Brisklane
