/*
 * Tells when an extraction event's pictures and meshes are ready, disposes of them, and converts a
 * reward track's progress to and from its stored form. Readiness and disposal run down the same
 * tree, from the config through the theme to each part type, and across the reward tracks.
 * ToStored and FromStored mirror each other, and reading falls back field by field and reports
 * what it could not use.
 */
#include "data/modes/ExtractionModeLiveOps.h"

#include "backend/persistence/SavedDataDamage.h"
#include "data/common/CachedSprite.h"
#include "data/common/Pictures.h"
#include "data/run/ExtractionCharacterPartType.h"
#include "engine/assets/Describe.h"
#include "engine/core/Enum.h"
#include "foundation/cache/CachedMesh.h"
#include "foundation/util/OutsideValues.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(ExtractionModeStage, StageStart, Stage1, Stage2, Stage3, Invalid);
DESCRIBE_ENUM(ExtractionGameMode, HybridMode, HardcoreMode, Invalid);
DESCRIBE_ENUM(ExtractionPointRewardType, Diamonds, GoldBricks, Magnet, Helmet, DoubleBricks);

namespace {

// A missing sprite counts as not ready, so a theme with a gap in it never becomes ready.
bool IsReady(const std::shared_ptr<CachedSprite>& sprite) {
    return sprite && sprite->Ready();
}

void Dispose(const std::shared_ptr<CachedSprite>& sprite) {
    if (sprite) sprite->Dispose();
}

} // namespace

bool ExtractionModeCharacterPartAsset::Ready() const {
    // The mesh must have finished and also be there: Ready without a Mesh is not enough.
    return IsReady(SpriteAsset) && PlaceableMesh && PlaceableMesh->Ready && PlaceableMesh->Mesh;
}

void ExtractionModeCharacterPartAsset::Dispose() {
    // The qualified name is needed because the member Dispose hides the free helper of the same
    // name.
    Brisklane::Dispose(SpriteAsset);
    if (PlaceableMesh) PlaceableMesh->Dispose();
}

bool ExtractionModeThemeAssets::Ready() const {
    return IsReady(Background) && IsReady(DefaultHeader) && CharacterPartType0Asset.Ready() &&
           CharacterPartType1Asset.Ready();
}

void ExtractionModeThemeAssets::Dispose() {
    Brisklane::Dispose(Background);
    Brisklane::Dispose(DefaultHeader);
    CharacterPartType0Asset.Dispose();
    CharacterPartType1Asset.Dispose();
}

const ExtractionModeCharacterPartAsset& ExtractionModeThemeAssets::PartAsset(ExtractionCharacterPartType type) const {
    switch (type) {
    case ExtractionCharacterPartType::Type0: return CharacterPartType0Asset;
    case ExtractionCharacterPartType::Type1: return CharacterPartType1Asset;
    }
    // Reached only by a value that is neither of the two types, such as one cast from a number.
    throw Engine::NotSupportedError("No character part of type {}", static_cast<int>(type));
}

bool ExtractionModeLiveOpsConfig::CreativesReady() const {
    // The theme is required, so a config without ThemeAssets is not ready whatever its rewards
    // say.
    return ThemeAssets && ThemeAssets->Ready() && RewardsCreativesReady();
}

bool ExtractionModeLiveOpsConfig::RewardsCreativesReady() const {
    auto ready = [](const std::shared_ptr<ExtractionModeReward>& reward) {
        // Unlike the theme's sprites, a reward that is absent holds nothing up; only a pending
        // sprite does.
        return !reward || !IsPending(reward->CachedSprite);
    };
    for (const ExtractionModeRewards& group : Rewards) {
        if (!ready(group.CharacterReward)) return false;
        for (const auto& looping : group.LoopingRewards)
            if (!ready(looping)) return false;
    }
    return true;
}

// Disposes of the assets but keeps the pointers to them, so the theme and the rewards stay in the
// config.
void ExtractionModeLiveOpsConfig::DisposeCreatives() {
    if (ThemeAssets) ThemeAssets->Dispose();
    auto dispose = [](const std::shared_ptr<ExtractionModeReward>& reward) {
        if (reward && reward->CachedSprite) reward->CachedSprite->Dispose();
    };
    for (const ExtractionModeRewards& group : Rewards) {
        dispose(group.CharacterReward);
        for (const auto& looping : group.LoopingRewards) dispose(looping);
    }
}

JSON_KEYS(StoredExtractionReward) {
    // FromStored asks for these same key names, so a key renamed here must be renamed there too.
    keys.AddAs<Json::Id>("cT", &StoredExtractionReward::Type);
    keys.Add("cRC", &StoredExtractionReward::CharacterCollected);
    // A count of rewards collected: one past the cap would wrap as the next ones are counted on from it.
    keys.AddAs<Json::InText::Amount>("lRC", &StoredExtractionReward::LoopingCount);
}

StoredExtractionReward ExtractionModeRewardState::ToStored() const {
    // The type is stored by its enum name, which FromStored parses back, so renaming an enumerator
    // makes older saves unreadable.
    return {.Type = std::string(Engine::EnumName(CurrencyType)),
            .CharacterCollected = IsCharacterRewardCollected ? "True" : "False",
            .LoopingCount = LoopingRewardCount};
}

std::optional<ExtractionModeRewardState>
ExtractionModeRewardState::FromStored(const Json::InText::Fields<StoredExtractionReward>& stored,
                                      std::string_view what) {
    using Enterprise::SavedDataDamage::Report;
    // The type decides whether there is a track at all. Past this check the record is known to
    // exist, so the later fields can read it directly.
    const auto type =
        stored.Gives("cT") ? Engine::ParseEnum<ExtractionCharacterPartType>(stored.Record->Type) : std::nullopt;
    if (!type) {
        Report(what, stored.Record ? fmt::format("a track's part type {:?} is none of the game's",
                                                 Enterprise::Outside::Shown(stored.Record->Type))
                                   : "a track is no record");
        return std::nullopt;
    }
    ExtractionModeRewardState state{.CurrencyType = *type};
    const std::string part = Engine::EnumName(*type);
    // The character of a track is paid once: a flag that cannot say whether it was reads as paid.
    const std::string& collected = stored.Record->CharacterCollected;
    // Only the exact text "False" leaves the character unpaid. A track stored as "Type1", "yes"
    // and "3" comes back as paid with a count of 3, and with one report.
    state.IsCharacterRewardCollected = collected != "False";
    if (!stored.Gives("cRC") || (collected != "True" && collected != "False"))
        Report(fmt::format("{} \"cRC\" of {}", what, part), "it says no more whether the character was paid: paid");
    // An unreadable count leaves the default of 0 and is reported, while the type and the
    // character's flag are kept.
    if (stored.Gives("lRC"))
        state.LoopingRewardCount = stored.Record->LoopingCount;
    else
        Report(fmt::format("{} \"lRC\" of {}", what, part), "it is no count of looping rewards: none");
    return state;
}

} // namespace Korvalen::Brisklane
