#pragma once

#include "backend/config/BackendRewardPack.h"

#include <functional>

namespace Korvalen::Enterprise {

class IPreferences;

/// Reward packs that the backend attaches to its reply to a save.
struct Adjustment {
    Json::Text Id;
    Json::List<BackendRewardPack> AdjustmentPacks;
    JSON_RECORD(Adjustment);
};

/// Grants a batch of reward packs to the player.
using AdjustmentHandler = std::function<void(const std::vector<BackendRewardPack>&)>;

/// Accepts each adjustment once, however often the backend repeats it, and keeps its packs until they are granted.
class Adjuster {
public:
    static constexpr const char* AdjustmentIdsPrefKey = "Adjuster.AdjustedIds";
    static constexpr const char* PendingAdjustmentIdsPrefKey = "Adjuster.PendingAdjustments";

    std::vector<BackendRewardPack> PendingAdjustments;

    explicit Adjuster(IPreferences& preferences);

    /// Adds its packs to the pending ones. One without an id, or with a known one, is reported and gives false.
    bool ApplyAdjustment(const Adjustment& adjustment);
    bool WasIdParsedBefore(const std::string& id) const;
    void SavePendingAdjustments();

private:
    void SaveId(const std::string& id);

    IPreferences& _preferences;
    std::vector<std::string> _appliedAdjustments;
};

} // namespace Korvalen::Enterprise
