/*
 * Builds the digging board's levels, moves the player through them, pays what tiles and chests
 * hold, and saves and restores progress. The methods share the level list, the current level
 * index, the progress bar and the hits a blast still has to deal. SetupEventData has to run before
 * the two restoring methods, since they work on built levels, and the level index has to be
 * restored before the tiles. Finding the last artifact only makes a level finished; ClaimChest
 * then pays it, moves the index on and saves.
 */
#include "events/digging/DiggingEventManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "config/records/DiggingEventRecords.h"
#include "data/events/DiggingEventData.h"
#include "data/events/digging/ChestData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/ActLedger.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/VaultManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"

#include <charconv>

namespace Korvalen::Brisklane {

namespace {

/// How the analytics name what the board pays.
constexpr const char* TrackingId = "digging-event";

} // namespace

// Building the levels.

void DiggingEventManager::SetupEventData(Brisklane::DiggingEventConfig& config) {
    // The levels come first, as both the tiles and the progress bar are made from them. The bar
    // also takes the current level index as it stands at this moment.
    DeserializeLevels();
    SetConfigDealsCreatives(config);
    SetLevelTiles(config);
    _progressBar = DiggingEventProgressBarData{_levels, _currentLevelIndex, {}};
    _progressBar.Init();
}

void DiggingEventManager::DeserializeLevels() {
    const auto* file = Engine::Assets::Load<Engine::TextAsset>(LevelsPath);
    if (!file) throw Engine::InvalidOperationError("The digging levels \"{}\" are missing", LevelsPath);
    // Parsed before the old list is cleared, so a missing or unreadable file throws while the
    // previous levels are still in place.
    const auto levels = Json::ReadContent<Config::DiggingEventConfiguration>(*file);
    _levels.clear();
    for (const auto& level : Json::OrEmpty(levels.Levels)) {
        // The list's size before the push serves as the level's index, so the first level gets 0
        // and the indexes match the positions in the list.
        _levels.push_back(std::make_shared<LevelData>(level.Width, level.Height, Json::OrEmpty(level.Data), false,
                                                      std::ssize(_levels), GlobalDiggingEventConfig->MaxLevelCount));
    }
}

// Only lucky cards and characters get their picture here; rewards of other types keep the sprite
// they came with.
void DiggingEventManager::SetConfigDealsCreatives(Brisklane::DiggingEventConfig& config) {
    for (const auto& reward : config.LevelRewards) {
        if (reward->DiggingRewardType == DiggingRewardType::LuckyCards)
            reward->Sprite = config.GachaCardBackIcon;
        else if (reward->DiggingRewardType == DiggingRewardType::Character)
            reward->Sprite = CharacterManager::GetLocalCharacterSprite(reward->CurrencyId);
    }
}

void DiggingEventManager::SetLevelTiles(const Brisklane::DiggingEventConfig& config) {
    const TileRewards rewards{config.GoldAmount, config.GemMinAmount, config.GemMaxAmount};
    for (const auto& level : _levels) {
        level->SetTileObjects(_artifactTemplates, rewards);
        std::shared_ptr<DiggingEventRewardData> fallback;
        // The first fallback whose LevelIndex matches wins, and a level without one is given null,
        // which GetLevelReward allows for.
        for (const auto& candidate : config.LevelFallbackRewards) {
            if (candidate->LevelIndex != level->Index) continue;
            fallback = candidate;
            break;
        }
        // There must be a level reward for every level built: with five levels and four rewards,
        // at(4) throws std::out_of_range.
        level->SetChestData(config.LevelRewards.at(level->Index), fallback, *GlobalDiggingEventConfig);
    }
}

// Moving between levels.

std::shared_ptr<LevelData> DiggingEventManager::GetCurrentLevelData() const {
    // Throws std::out_of_range while there are no levels, which is why the saving and restoring
    // methods check for an empty list first.
    return _levels.at(_currentLevelIndex);
}

std::shared_ptr<LevelData> DiggingEventManager::GetNextLevelData() const {
    return CanSetNextLevel() ? _levels.at(_currentLevelIndex + 1) : nullptr;
}

std::shared_ptr<ChestData> DiggingEventManager::GetCurrentChestsData() const {
    return GetCurrentLevelData()->Chest;
}

std::shared_ptr<ChestData> DiggingEventManager::GetNextChestsData() const {
    const auto next = GetNextLevelData();
    return next ? next->Chest : nullptr;
}

void DiggingEventManager::SetNextLevel() {
    if (!CanSetNextLevel()) return;
    // Moves the index and the bar's current cell together, unlike MarkLevelFinished, which moves
    // the index alone.
    _progressBar.CurrentCellIndex = ++_currentLevelIndex;
}

void DiggingEventManager::SetPreviousLevel() {
    if (!CanSetPreviousLevel()) return;
    _progressBar.CurrentCellIndex = --_currentLevelIndex;
}

void DiggingEventManager::MarkLevelFinished() {
    // Hits still planned belong to the tiles of the level being left, so they are dropped before
    // the index moves.
    _blast.clear();
    CompleteCurrentLevel();
    // Claimed under the old index, so this has to precede the increment: finishing level 2 claims
    // cell 2, and only then does the index become 3.
    _progressBar.CellDatas.at(_currentLevelIndex).Claim();
    // The bar's current cell stays until the level change has been shown.
    if (CanSetNextLevel()) ++_currentLevelIndex;
}

std::shared_ptr<DiggingEventRewardData> DiggingEventManager::ClaimChest() {
    const Enterprise::ActLedger::Place place("DiggingEventManager::ClaimChest");
    const auto level = GetCurrentLevelData();
    if (!level) return nullptr;
    const Engine::KeyValueStore::Step step;
    // Chosen before anything is paid. Once the character is unlocked, GetLevelReward would see it
    // as owned and answer with the fallback, and the caller would be told of a reward that was not
    // given.
    const auto reward = GetLevelReward(*level);
    switch (reward->DiggingRewardType) {
    case DiggingRewardType::Currency:
        CurrencyManager->GotFreeCurrency(reward->CurrencyId, reward->Amount, TrackingId);
        break;
    case DiggingRewardType::DiamondVault: VaultManager->AdjustPremiumVaultCount(1); break;
    case DiggingRewardType::FreeVault: VaultManager->AddFreeVault(VaultOpenType::Free); break;
    case DiggingRewardType::Character: CharacterManager->UnlockCharacterCustomization(reward->CurrencyId); break;
    // Lucky cards are dealt by the cards' own screen; the roulettes pay nothing here.
    default: break;
    }
    // Has to run before MarkLevelFinished, which may move the index; afterwards this would collect
    // the tiles of the next level.
    CollectRemainingTileRewards();
    MarkLevelFinished();
    // The event ends for the player once the last chest has been paid, not when its last artifact was found.
    if (level->IsLastLevel) SetIsFinished(true);
    // Saved last, so that the stored index and tiles are those of the level moved to. The level
    // held above is still the one just paid, whatever the index now says.
    SaveUserState();
    return reward;
}

// Pays a single tile during play and returns true only if it did. The tile must be a broken reward
// tile not yet collected, so a second call for the same tile pays nothing.
bool DiggingEventManager::CollectTileReward(Tile& tile) {
    const Enterprise::ActLedger::Place place("DiggingEventManager::CollectTileReward");
    if (!tile.IsGivenType(Tile::TileType::Reward) || !tile.IsBroken() || tile.IsRewardCollected || !tile.Reward)
        return false;
    // What the tiles of a finished level hold is paid with its chest, and only then, also after a relaunch that
    // finds the level done and the chest still owed.
    if (IsLevelFinished()) return false;
    CurrencyManager->GotFreeCurrency(tile.Reward->CurrencyId, tile.Reward->Amount, TrackingId);
    // Set before the save, so that the board is written with the tile already collected.
    tile.IsRewardCollected = true;
    SaveUserState();
    return true;
}

// Unlike CollectTileReward, this also pays tiles that were never broken. It does not save;
// ClaimChest does that once the whole level is settled.
void DiggingEventManager::CollectRemainingTileRewards() {
    for (const auto& tile : GetAllTilesWithUncollectedMiniRewards()) {
        if (tile->Reward) CurrencyManager->GotFreeCurrency(tile->Reward->CurrencyId, tile->Reward->Amount, TrackingId);
        tile->IsRewardCollected = true;
    }
}

void DiggingEventManager::CompleteCurrentLevel() {
    GetCurrentLevelData()->CompleteLevel();
}

void DiggingEventManager::UpdateProgressBar() {
    _progressBar.RefreshCellData(_progressBar.CurrentCellIndex, *GetCurrentLevelData());
}

// Digging.

std::shared_ptr<Artifact> DiggingEventManager::CheckForUnlockedArtifact() const {
    return GetCurrentLevelData()->CheckIfAnyArtifactUnlocked();
}

bool DiggingEventManager::IsLevelFinished() const {
    // A level without artifacts counts as finished, because all_of is true for an empty list.
    return std::ranges::all_of(GetCurrentLevelData()->ArtifactList, &Artifact::Claimed);
}

// Breaks nothing itself: it returns the tiles in line from the start, nearest first and without
// the start tile, up to the first place where the level has no tile.
std::vector<std::shared_ptr<Tile>> DiggingEventManager::BreakTilesInDirection(const Tile& start, int columnStep,
                                                                              int rowStep) const {
    std::vector<std::shared_ptr<Tile>> line;
    const LevelData& level = *GetCurrentLevelData();
    // Without a step the loop would stay on the start tile and never end.
    if (columnStep == 0 && rowStep == 0) return line;
    // A tile's X is its row and Y its column. From X 2, Y 1 with a column step of 1 and a row step
    // of 0, the line runs through (2, 2), (2, 3) and so on.
    for (int row = start.X + rowStep, column = start.Y + columnStep;; row += rowStep, column += columnStep) {
        auto tile = level.TileAt(row, column);
        if (!tile) break;
        line.push_back(std::move(tile));
    }
    return line;
}

// The fallback replaces only a character the player already has. If the level has no fallback, the
// owned character remains the reward.
std::shared_ptr<DiggingEventRewardData> DiggingEventManager::GetLevelReward(const LevelData& level) const {
    const auto& reward = level.Chest->Reward;
    const bool owned = reward->DiggingRewardType == DiggingRewardType::Character &&
                       CharacterManager->IsCharacterUnlocked(reward->CurrencyId);
    return owned && level.Chest->FallbackReward ? level.Chest->FallbackReward : reward;
}

// Unbroken tiles are included, and so are reward tiles whose Reward is null, so callers check
// Reward before paying.
std::vector<std::shared_ptr<Tile>> DiggingEventManager::GetAllTilesWithUncollectedMiniRewards() const {
    std::vector<std::shared_ptr<Tile>> tiles;
    for (const auto& tile : GetCurrentLevelData()->Tiles)
        if (tile->IsGivenType(Tile::TileType::Reward) && !tile->IsRewardCollected) tiles.push_back(tile);
    return tiles;
}

// Gathers the currencies that ClaimChest would pay now, from tiles and chest alike, and changes
// nothing. Two tiles and a currency chest give three entries; a vault or character chest adds
// none. What ClaimChest pays and what is listed here must stay in step.
bool DiggingEventManager::LevelPaysWhole() const {
    const auto level = GetCurrentLevelData();
    if (!level) return true;
    std::vector<std::pair<std::string_view, int>> prizes;
    for (const auto& tile : GetAllTilesWithUncollectedMiniRewards())
        if (tile->Reward) prizes.emplace_back(tile->Reward->CurrencyId, tile->Reward->Amount);
    const auto chest = GetLevelReward(*level);
    if (chest && chest->DiggingRewardType == DiggingRewardType::Currency)
        prizes.emplace_back(chest->CurrencyId, chest->Amount);
    return PrizeRoom::PaysWhole(*CurrencyManager, prizes);
}

// The saved board.

bool DiggingEventManager::BlastPlans(const Tile& tile) const {
    // Tiles are compared by address, so an equal-looking tile of another level does not match.
    return std::ranges::find(_blast, &tile, &std::shared_ptr<Tile>::get) != _blast.end();
}

bool DiggingEventManager::DealBlastHit(Tile& tile) {
    const auto hit = std::ranges::find(_blast, &tile, &std::shared_ptr<Tile>::get);
    if (hit == _blast.end()) return false;
    // The hit leaves the plan as it lands on the tile. Left in the list, it would be counted a
    // second time by the next CurrentLevelStateToString.
    _blast.erase(hit);
    tile.DecreaseDurability();
    return true;
}

// Gives the level as it will be once the blast is over, so a save made halfway through the blast
// already holds its remaining hits.
std::string DiggingEventManager::CurrentLevelStateToString() const {
    const LevelData& level = *GetCurrentLevelData();
    if (_blast.empty()) return level.SaveState();
    // The blast's hits are dealt for the text alone, and the tiles are put back as they stand on the screen.
    std::vector<int> standing;
    for (const auto& tile : level.Tiles) standing.push_back(tile->Durability);
    // Planned tiles that are not of this level or are already broken are skipped, so they take no
    // further hit in the text.
    for (const auto& tile : _blast)
        if (std::ranges::find(level.Tiles, tile) != level.Tiles.end() && !tile->IsBroken()) tile->DecreaseDurability();
    std::string state = level.SaveState();
    // Durabilities go back by position, which relies on the tile list keeping its order since they
    // were noted. A tile standing at 2 is written as hit, then shows 2 again.
    for (size_t i = 0; i < level.Tiles.size(); ++i) level.Tiles[i]->Durability = standing[i];
    return state;
}

// Nothing is returned when the key is absent, is not a number or is negative, whereas a stored "0"
// is a real answer: no free digs left.
std::optional<int> DiggingEventManager::TutorialFreeDigs() const {
    const auto stored = Preferences->GetStringOrNull(TutorialFreeDigsKey);
    int digs = -1;
    if (!stored || std::from_chars(stored->data(), stored->data() + stored->size(), digs).ec != std::errc() || digs < 0)
        return std::nullopt;
    return digs;
}

void DiggingEventManager::SetTutorialFreeDigs(int digs) {
    // Negative counts are stored as 0, since TutorialFreeDigs would read a negative one back as no
    // value at all.
    Preferences->Set(TutorialFreeDigsKey, std::to_string(std::max(digs, 0)));
}

// Index and tiles are written together because the tile text only fits the level that the index
// names.
void DiggingEventManager::SaveUserState() {
    if (_levels.empty()) return;
    Preferences->Set(LevelIndexKey, std::to_string(_currentLevelIndex));
    Preferences->Set(LevelStateKey, CurrentLevelStateToString());
    Preferences->Save();
}

void DiggingEventManager::SetLevelsDataFromSavePrefs() {
    const auto stored = Preferences->GetStringOrNull(LevelIndexKey);
    if (!stored || _levels.empty()) return;
    int index = -1;
    const auto [end, error] = std::from_chars(stored->data(), stored->data() + stored->size(), index);
    // The whole text must be a number within the list: with five levels "4" is accepted, while
    // "5", "-1" and "2x" are refused.
    if (error != std::errc() || end != stored->data() + stored->size() || index < 0 || index >= std::ssize(_levels)) {
        // Not a level of this event: start it afresh rather than on a board that does not exist.
        Enterprise::SavedDataDamage::Report(LevelIndexKey, fmt::format("the event has no level \"{}\"", *stored));
        TryClearPreferences();
        return;
    }
    _currentLevelIndex = index;
    for (const auto& level : _levels) {
        // Stopping here relies on the levels being in index order. For a stored index of 2, levels
        // 0 and 1 are completed and their bar cells refreshed, while level 2 is left for its saved
        // tiles.
        if (level->Index >= index) break;
        level->CompleteLevel();
        _progressBar.RefreshCellData(level->Index, *level);
    }
}

// Needs the current index already restored, since the saved text is applied to that level's tiles.
void DiggingEventManager::SetCurrentTilesDataFromSavePrefs() {
    _blast.clear();
    const auto stored = Preferences->GetStringOrNull(LevelStateKey);
    if (!stored || _levels.empty()) return;
    LevelData& level = *GetCurrentLevelData();
    if (!level.RestoreState(*stored)) {
        Enterprise::SavedDataDamage::Report(LevelStateKey, "its tiles are not those of the level");
        // Text that does not fit is removed, so the next launch does not meet it again; the stored
        // level index is kept.
        Preferences->Remove(LevelStateKey);
        Preferences->Save();
        return;
    }
    // A chest that has paid moves the saved level on, or on the last level ends the event; a finished board saved
    // before then still owes its chest, which the board pays when it next opens.
    if (IsLevelFinished() && !CanSetNextLevel() && IsFinished()) level.CompleteLevel();
}

} // namespace Korvalen::Brisklane
