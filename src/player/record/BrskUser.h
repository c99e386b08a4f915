#pragma once

#include "backend/persistence/UserEntity.h"
#include "data/common/Nickname.h"

#include <cstdint>
#include <span>

namespace Korvalen::Brisklane {

/// What the player owns of one kind of collectible.
struct CustomizationGroupData {
    Json::List<std::string> Unlocked = std::vector<std::string>();
    Json::List<std::string> NewlyUnlocked = std::vector<std::string>();           ///< Unlocked, but not looked at yet.
    Json::List<std::vector<int>> UpgradeLevels = std::vector<std::vector<int>>(); ///< By position in the catalogue.
    JSON_RECORD(CustomizationGroupData);
};

/// Counters of the player's habits, from which offers and runs are personalised.
struct UserPersonalizationData {
    int SaveMeForVideos = 0;
    int SaveMeDynamites = 0;
    int VaultsPicked = 0;
    int VaultsMissed = 0;
    int VaultsOpenedDynamite = 0;
    int VaultsOpenedFree = 0;
    int VaultsOpenedVideo = 0;
    int VaultsOpenedTime = 0;
    int VaultsBoughtPremium = 0;
    int VaultsBoughtNormal = 0;
    int DifficultyRanking = 0; ///< A `UserDifficulty`.
    Json::List<std::string> DifficultyRunTimes =
        std::vector<std::string>(); ///< Seconds until the first crash of the first runs.
    JSON_RECORD(UserPersonalizationData);
};

struct ClientPurchaseItemReward {
    int64_t BalanceAtTimeOfPurchase = 0;
    Json::Text Type;
    Json::Text Value;
    int Amount = 0;
    bool Consumable = false;
    JSON_RECORD(ClientPurchaseItemReward);
};

/// What one purchase gave. The game carries these along unchanged.
struct ClientIapData {
    int ConsumptionPercentage = 0;
    int64_t PurchaseTimestamp = 0;
    Json::Text ClientPurchaseItemReward;
    Json::List<Brisklane::ClientPurchaseItemReward> Rewards = std::vector<Brisklane::ClientPurchaseItemReward>();
    JSON_RECORD(ClientIapData);
};

/// By the name of the customization type.
using CustomizationGroupDataMap = Enterprise::OrderedMap<std::optional<CustomizationGroupData>>;
using ClientIapDataMap = Enterprise::OrderedMap<std::optional<ClientIapData>>;

/// The player's progress, as it is stored on the device and sent to the backend. A restore or reset replaces the whole
/// object, so ask the persistence manager for it each time. The balances are copies, refreshed before every save: the
/// live ones are the currency manager's.
struct BrskUser : Enterprise::UserEntity {
    int GoldBarBalance = DefaultGoldBarBalance;
    int DiamondBalance = DefaultDiamondBalance;
    int TokenBalance = DefaultTokenBalance;
    int DynamiteBalance = DefaultDynamiteBalance;
    int MagnetBalance = DefaultMagnetBalance;
    int HelmetBalance = DefaultHelmetBalance;
    int PlaneBalance = DefaultPlaneBalance;
    int VaultBalance = DefaultVaultBalance;
    int DoublerBalance = DefaultDoublerBalance;
    int FloorIsLavaTokenBalance = DefaultFloorIsLavaTokenBalance;
    int ExtractionCharacterPartType0 = DefaultExtractionCharacterPartType0;
    int ExtractionCharacterPartType1 = DefaultExtractionCharacterPartType1;
    int ObstacleArenaTicketBalance = DefaultObstacleArenaTicketBalance;
    std::optional<CustomizationGroupDataMap> CustomizationGroupsData = CustomizationGroupDataMap();
    int NumOfPowerUpgrades = 0;
    int64_t TutorialState = 0;                                          ///< The flag word of `TutorialManager`.
    Json::List<std::string> RewardedItems = std::vector<std::string>(); ///< One-time rewards already given.
    int NumOfCharacterUnlocks = 0;
    /// Held to the one rule of a name as the record is read: a save keeps what shows of it, and a restore without it.
    std::optional<Nickname> MultiplayerNickname;
    int NumberOfRunsWhenVaultCompleted = 0;
    Json::Text LastActiveTokenId;
    int NumberOfAllRuns = 0;
    int NumberOfFinishedRuns = 0;
    int Multiplier = 1;
    int64_t HighScore = 0;
    int64_t RacePoints = 0;
    int64_t WeeklyRacePoints = 0;
    int64_t AccumulatedScore = 0;
    int HighestUnlockedMilestone = 0;
    int LoopingMilestonePendingDiamondVaults = 0;
    int NumberOfTransportUnlocks = 0;
    Brisklane::UserPersonalizationData UserPersonalizationData;
    std::optional<ClientIapDataMap> ClientIapsData = ClientIapDataMap();
    JSON_RECORD(BrskUser);

    BrskUser() = default;

    /// The most that the yards' steps can raise the multiplier to: the bundled tuning reaches 181.
    static constexpr int MaxMultiplier = 1000;
    /// The most that a score may be: far beyond any run or any number of runs, and far within 64 bits.
    static constexpr int64_t MaxScore = 1'000'000'000'000;
    /// The key of the yards among the customization groups.
    static constexpr const char* YardGroupKey = "ys";

    /// The one table of the bounds of the record's numbers, for the record stored on the device and for a restored one
    /// alike: sets each number outside its bounds to the nearer bound (a balance overspent to 0), and gives the keys of
    /// those fields (`gBB`, `cS.ys.uLs`), each once. The name needs none: its type holds it to its rule.
    std::vector<std::string> SetBackOutOfBounds();
    /// The keys that `SetBackOutOfBounds` would give, leaving the record as it is.
    std::vector<std::string> OutOfBounds() const;

    /// A currency whose balance the record keeps, and the field that keeps it.
    struct BalanceField {
        const char* CurrencyId;
        int BrskUser::* Field;
    };
    /// Every currency with a balance here, in the order in which their accounts are made.
    static std::span<const BalanceField> BalanceFields();

    static constexpr int DefaultGoldBarBalance = 100;
    static constexpr int DefaultDynamiteBalance = 5;
    static constexpr int DefaultDiamondBalance = 0;
    static constexpr int DefaultTokenBalance = 0;
    static constexpr int DefaultMagnetBalance = 0;
    static constexpr int DefaultHelmetBalance = 0;
    static constexpr int DefaultPlaneBalance = 0;
    static constexpr int DefaultVaultBalance = 0;
    static constexpr int DefaultDoublerBalance = 0;
    static constexpr int DefaultFloorIsLavaTokenBalance = 0;
    static constexpr int DefaultExtractionCharacterPartType0 = 0;
    static constexpr int DefaultExtractionCharacterPartType1 = 0;
    static constexpr int DefaultObstacleArenaTicketBalance = 0;

private:
    template <class Visit>
    void VisitBounds(Visit visit);
};

} // namespace Korvalen::Brisklane
