#pragma once

#include "engine/assets/Assets.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

enum class UserDataKeys {
    VaultsPicked,
    VaultsMissed,
    VaultsBought,
    VaultsBoughtPremium,
    VaultsOpenedTime,
    VaultsOpenedVideo,
    VaultsOpenedFree,
    VaultsOpenedDynamite,
    SaveMeVideos,
    SaveMeDynamites,
    DifficultyRanking,
    DifficultyRunTimes
};

/// The preference under which older versions kept the value of a short key.
inline std::string LocalStateKey(std::string_view shortKey) {
    return "LocalState." + std::string(shortKey);
}

/// One counter of older versions.
struct LegacyUserDataEntry {
    enum class DataType { None, Int, Float, String, Bool, Array };

    std::string Name; ///< One of `UserDataKeys`, in any case.
    std::string JsonKey;
    DataType Type = DataType::None;
    /// The stored text, once loaded; none when there was none.
    std::optional<std::string> Data;

    void Load();
    /// 0 when the text is missing or is no number.
    int AsInt() const;
    /// The text split at every comma.
    std::vector<std::string> Array() const;
};

/// Says where older versions kept the vault, save-me and difficulty counters.
class LegacyUserDataLibrary : public Engine::Asset {
public:
    std::vector<LegacyUserDataEntry> DefinedUserData;

    /// Throws for an entry whose name is unknown or taken.
    void GenerateDictionary();
    void Load();
    const LegacyUserDataEntry& GetLocalData(UserDataKeys key) const;

private:
    std::map<UserDataKeys, LegacyUserDataEntry> _trackedUserData;
};

} // namespace Korvalen::Brisklane
