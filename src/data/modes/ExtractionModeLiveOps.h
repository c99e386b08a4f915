#pragma once

#include "data/events/BaseLiveOpsEventConfig.h"
#include "data/rewards/Reward.h"
#include "foundation/json/TreeForms.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {
class CachedMesh;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class CachedSprite;
enum class ExtractionCharacterPartType;

enum class ExtractionModeStage { StageStart, Stage1, Stage2, Stage3, Invalid };
/// Hybrid keeps the gold and diamonds of a failed run; hardcore puts them at stake with the parts.
enum class ExtractionGameMode { HybridMode, HardcoreMode, Invalid };
/// What an extraction point pays besides letting the runner out, read from its block's name.
enum class ExtractionPointRewardType { Diamonds, GoldBricks, Magnet, Helmet, DoubleBricks };

/// One stage's layout: turns of `BlocksPerTurn` blocks, each closed by an extraction point. A negative number of
/// turns never ends the stage.
struct ExtractionStageConfig {
    int BlocksPerTurn = 0;
    int TurnsPerStage = 0;
};

/// A reward of the track, priced in character parts.
struct ExtractionModeReward : Reward {
    using Reward::Reward;
    int Price = 0;
};

/// One part type's track: its character first, then the looping rewards for ever.
struct ExtractionModeRewards {
    ExtractionCharacterPartType CurrencyType{};
    std::shared_ptr<ExtractionModeReward> CharacterReward;
    std::vector<std::shared_ptr<ExtractionModeReward>> LoopingRewards;
};

struct ExtractionModeCharacterPartAsset {
    std::shared_ptr<CachedSprite> SpriteAsset;
    std::shared_ptr<Enterprise::CachedMesh> PlaceableMesh;

    bool Ready() const;
    void Dispose();
};

/// The event's look: its screen's background and header, and the picture and pick-up mesh of each part type.
struct ExtractionModeThemeAssets {
    std::shared_ptr<CachedSprite> Background;
    std::shared_ptr<CachedSprite> DefaultHeader;
    ExtractionModeCharacterPartAsset CharacterPartType0Asset;
    ExtractionModeCharacterPartAsset CharacterPartType1Asset;

    bool Ready() const;
    void Dispose();
    const ExtractionModeCharacterPartAsset& PartAsset(ExtractionCharacterPartType type) const;
};

/// The running extraction event: its schedule, rules, reward tracks and look.
class ExtractionModeLiveOpsConfig : public BaseLiveOpsEventConfig {
public:
    std::string TrialCharacterId;
    ExtractionGameMode GameMode = ExtractionGameMode::Invalid;
    std::map<ExtractionModeStage, ExtractionStageConfig> LevelGeneration;
    std::vector<ExtractionModeRewards> Rewards;
    std::shared_ptr<ExtractionModeThemeAssets> ThemeAssets;

    bool CreativesReady() const override;
    bool RewardsCreativesReady() const;

protected:
    void DisposeCreatives() override;
};

/// The player's progress along one part type's track.
/// A track's progress as it is stored, every scalar a text: {"cT": "Type0", "cRC": "True", "lRC": "3"}.
struct StoredExtractionReward {
    std::string Type;
    /// "True" or "False".
    std::string CharacterCollected;
    int LoopingCount = 0;

    JSON_RECORD(StoredExtractionReward);
};

struct ExtractionModeRewardState {
    ExtractionCharacterPartType CurrencyType{};
    bool IsCharacterRewardCollected = false;
    int LoopingRewardCount = 0;

    StoredExtractionReward ToStored() const;
    /// The progress that a stored track gives, each field read alone (`what` names the stored list in a report):
    /// none for one that names no part type, a character's flag that cannot be read as collected, and a count of
    /// looping rewards that cannot be read as none collected, each told of as a set-back.
    static std::optional<ExtractionModeRewardState>
    FromStored(const Json::InText::Fields<StoredExtractionReward>& stored, std::string_view what);
};

} // namespace Korvalen::Brisklane
