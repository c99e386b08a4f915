/*
 * Reads counters that older versions left in the preferences. `GenerateDictionary` copies the
 * listed entries into a map by key, `Load` fills those copies with stored text, and `GetLocalData`
 * hands them out for `AsInt` or `Array` to interpret. The calls must come in that order: before
 * `Load`, an entry reads as 0 or as an empty list.
 */
#include "player/record/LegacyUserDataLibrary.h"

#include "backend/persistence/UserPrefs.h"
#include "engine/assets/Describe.h"
#include "engine/core/text/Parse.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StringUtils.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(UserDataKeys, VaultsPicked, VaultsMissed, VaultsBought, VaultsBoughtPremium, VaultsOpenedTime,
              VaultsOpenedVideo, VaultsOpenedFree, VaultsOpenedDynamite, SaveMeVideos, SaveMeDynamites,
              DifficultyRanking, DifficultyRunTimes);
DESCRIBE_ENUM(LegacyUserDataEntry::DataType, None, Int, Float, String, Bool, Array);

DESCRIBE(LegacyUserDataEntry) {
    REQUIRED(Name);
    REQUIRED(JsonKey);
    REQUIRED(Type);
}

DESCRIBE(LegacyUserDataLibrary, Engine::Asset) {
    FIELD(DefinedUserData);
    type.Check([](LegacyUserDataLibrary& library) {
        library.GenerateDictionary();
        // The lookup is made only for its throw: a key without an entry fails the check, so a new
        // `UserDataKeys` value needs an entry in the asset too.
        for (const UserDataKeys key : Engine::EnumValues<UserDataKeys>()) library.GetLocalData(key);
    });
}

void LegacyUserDataEntry::Load() {
    if (Type == DataType::None)
        throw Engine::ContentError("This legacy user data entry is not setup correctly! Data type is missing. [{}]",
                                   Name);
    // The text is kept raw whatever the `Type`; conversion waits for `AsInt` or `Array`.
    Data = UserPrefs::GetStringOrNull(LocalStateKey(JsonKey));
}

int LegacyUserDataEntry::AsInt() const {
    const auto data = Data ? std::optional<std::string_view>(*Data) : std::nullopt;
    return Outside::Parsed<int>(
               data, [this] { return fmt::format("The older version's saved {:?}", Name); }, &Engine::TryParseInt,
               "32-bit whole number")
        .value_or(0);
}

std::vector<std::string> LegacyUserDataEntry::Array() const {
    return Data ? StringUtils::Split(*Data, ",") : std::vector<std::string>();
}

void LegacyUserDataLibrary::GenerateDictionary() {
    // Drops the earlier copies together with any text loaded into them, so `Load` has to run again
    // afterwards.
    _trackedUserData.clear();
    for (const LegacyUserDataEntry& entry : DefinedUserData) {
        const auto key = Engine::ParseEnum<UserDataKeys>(entry.Name, true);
        if (!key) throw Engine::ContentError("{} names no legacy counter", entry.Name);
        // Case is ignored in names, so `VaultsPicked` and `vaultspicked` give the same key and the
        // second one throws.
        if (!_trackedUserData.emplace(*key, entry).second)
            throw Engine::ContentError("The legacy counter {} is listed twice", entry.Name);
    }
}

void LegacyUserDataLibrary::Load() {
    // By reference, so the text lands in the map's copies; `DefinedUserData` stays unloaded.
    for (auto& [key, entry] : _trackedUserData) entry.Load();
}

// The reference points into the map and dangles once `GenerateDictionary` runs again.
const LegacyUserDataEntry& LegacyUserDataLibrary::GetLocalData(UserDataKeys key) const {
    const auto tracked = _trackedUserData.find(key);
    if (tracked == _trackedUserData.end())
        throw Engine::OutOfRangeError("The legacy counter {} is not listed", Engine::EnumName(key));
    return tracked->second;
}

} // namespace Korvalen::Brisklane
