#pragma once

#include "data/events/digging/Tile.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

struct ChestData;
struct DiggingEventRewardData;
struct GlobalDiggingEventConfig;

/// One level of a digging event: its board, its artifacts and its chest.
class LevelData {
public:
    /// Cell texts, row by row.
    using Cells = std::vector<std::vector<std::string>>;

    LevelData(int width, int height, Cells data, bool isCompleted, int index, int maxLevelCount);

    int Width;
    int Height;
    Cells Data;
    bool IsCompleted;
    int Index;
    bool IsLastLevel;
    /// In reading order.
    std::vector<std::shared_ptr<Tile>> Tiles;
    /// In the order in which reading the board meets them.
    std::vector<std::shared_ptr<Artifact>> ArtifactList;
    std::shared_ptr<ChestData> Chest;

    /// Builds the board. Throws FormatError for a malformed cell, an unknown kind of artifact or too few cells.
    void SetTileObjects(const std::vector<Artifact>& templates, const TileRewards& rewards);
    static const Artifact* GetArtifactTemplate(std::string_view kind, const std::vector<Artifact>& templates);
    void SetChestData(std::shared_ptr<DiggingEventRewardData> reward,
                      std::shared_ptr<DiggingEventRewardData> fallbackReward, const GlobalDiggingEventConfig& config);

    /// Null outside the board.
    std::shared_ptr<Tile> TileAt(int row, int column) const;
    std::shared_ptr<Artifact> FindArtifact(std::string_view id) const;
    int IndexForAnalytics() const { return Index + 1; }

    void HitTile(Tile& tile) const { tile.DecreaseDurability(); }
    bool CheckIfArtifactUnlocked(const Artifact& artifact) const { return artifact.IsUncovered(); }
    /// The first artifact that is uncovered but not claimed yet, or null.
    std::shared_ptr<Artifact> CheckIfAnyArtifactUnlocked() const;
    void CompleteLevel();

    /// The board as it is stored: each tile's durability, ";", and a 1 or 0 for each tile's collected reward.
    std::string SaveState() const;
    /// Restores the tiles and claims what they uncover. A text that does not fit this board changes nothing.
    bool RestoreState(std::string_view state);

private:
    void AddToArtifact(const std::shared_ptr<Tile>& tile, const std::vector<Artifact>& templates);
    void SetDurability(std::string_view digits);
    void SetIsMiniRewardCollected(std::string_view flags);
};

/// One level on the event's progress bar.
struct DiggingEventProgressBarCellData {
    std::shared_ptr<DiggingEventRewardData> Reward;
    std::shared_ptr<DiggingEventRewardData> FallbackReward;
    int LevelIndex = 0;
    bool IsClaimed = false;

    void Claim() { IsClaimed = true; }
};

/// The progress bar over all levels.
struct DiggingEventProgressBarData {
    std::vector<std::shared_ptr<LevelData>> LevelsData;
    int CurrentCellIndex = 0;
    std::vector<DiggingEventProgressBarCellData> CellDatas;

    /// Makes one cell from each level's chest.
    void Init();
    void RefreshCellData(int index, const LevelData& level);
    DiggingEventProgressBarCellData& GetCurrentCellData() { return CellDatas.at(CurrentCellIndex); }
    void ClaimCurrentProgressBarCell() { GetCurrentCellData().Claim(); }
};

} // namespace Korvalen::Brisklane
