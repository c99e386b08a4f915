/*
 * Builds a digging level's board from its cell texts, saves, restores and completes it, and fills
 * the progress bar from the levels' chests. The calls build on each other: SetTileObjects makes
 * the tiles and artifacts, SetChestData hands those artifacts to the chest, and the progress bar's
 * Init needs a chest in every level. RestoreState also needs the tiles, since it measures the text
 * against their number. The board and the artifacts share the same Tile objects, so a dig on the
 * board shows at once in Artifact::IsUncovered.
 */
#include "data/events/digging/LevelData.h"

#include "data/events/DiggingEventData.h"
#include "data/events/digging/ChestData.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace Korvalen::Brisklane {

LevelData::LevelData(int width, int height, Cells data, bool isCompleted, int index, int maxLevelCount)
    : Width(width), Height(height), Data(std::move(data)), IsCompleted(isCompleted), Index(index),
      IsLastLevel(index + 1 == maxLevelCount) {}

void LevelData::SetTileObjects(const std::vector<Artifact>& templates, const TileRewards& rewards) {
    Tiles.clear();
    ArtifactList.clear();
    for (int row = 0; row < Height; ++row) {
        // Missing cells are refused before they are read; cells beyond Width or Height are
        // ignored.
        if (row >= std::ssize(Data) || std::ssize(Data[row]) < Width) {
            throw Engine::FormatError("Digging level {} lacks cells in row {}", Index, row);
        }
        for (int column = 0; column < Width; ++column) {
            const auto& tile = Tiles.emplace_back(std::make_shared<Tile>(row, column, Data[row][column], rewards));
            if (tile->IsArtifact()) AddToArtifact(tile, templates);
        }
    }
}

void LevelData::AddToArtifact(const std::shared_ptr<Tile>& tile, const std::vector<Artifact>& templates) {
    // The Tile constructor ensures that the artifact's part comes first, and that whole part is
    // the id: "Ab1R|R|G" gives the id "Ab1R", the kind "b" and, by its closing R, a rotated
    // artifact.
    const std::string id = tile->DataId.substr(0, tile->DataId.find('|'));
    std::shared_ptr<Artifact> artifact = FindArtifact(id);
    if (!artifact) {
        const Artifact* kind = GetArtifactTemplate(id.substr(1, 1), templates);
        if (!kind) throw Engine::FormatError("Digging level {} has an artifact \"{}\" of an unknown kind", Index, id);
        // The template is copied, so the id, rotation and tiles set here belong to this level's
        // artifact alone. Later tiles with the same id join it.
        artifact = ArtifactList.emplace_back(std::make_shared<Artifact>(*kind));
        artifact->Id = id;
        artifact->Rotation = id.ends_with('R');
    }
    artifact->ArtifactTiles.push_back(tile);
}

// The pointer leads into `templates` and holds only while that vector is left unchanged.
const Artifact* LevelData::GetArtifactTemplate(std::string_view kind, const std::vector<Artifact>& templates) {
    const auto found = std::ranges::find(templates, kind, &Artifact::Type);
    return found == templates.end() ? nullptr : &*found;
}

void LevelData::SetChestData(std::shared_ptr<DiggingEventRewardData> reward,
                             std::shared_ptr<DiggingEventRewardData> fallbackReward,
                             const GlobalDiggingEventConfig& config) {
    // The chest copies IsCompleted now; CompleteLevel marks both later.
    Chest = std::make_shared<ChestData>(ArtifactList, std::move(reward), std::move(fallbackReward), IsCompleted, Index,
                                        config);
}

std::shared_ptr<Tile> LevelData::TileAt(int row, int column) const {
    if (row < 0 || row >= Height || column < 0 || column >= Width) return nullptr;
    // Tiles lie row by row: with a width of 5, row 2 and column 3 give index 13.
    return Tiles.at(row * Width + column);
}

std::shared_ptr<Artifact> LevelData::FindArtifact(std::string_view id) const {
    const auto found = std::ranges::find(ArtifactList, id, &Artifact::Id);
    return found == ArtifactList.end() ? nullptr : *found;
}

std::shared_ptr<Artifact> LevelData::CheckIfAnyArtifactUnlocked() const {
    for (const auto& artifact : ArtifactList) {
        if (!artifact->Claimed && artifact->IsUncovered()) return artifact;
    }
    return nullptr;
}

void LevelData::CompleteLevel() {
    IsCompleted = true;
    if (Chest) Chest->IsClaimed = true;
}

std::string LevelData::SaveState() const {
    std::string digits;
    std::string flags;
    for (const auto& tile : Tiles) {
        // Each durability must be a single digit, because RestoreState finds a tile's value by its
        // position.
        digits += std::to_string(tile->Durability);
        flags += tile->IsRewardCollected ? '1' : '0';
    }
    return digits + ';' + flags;
}

bool LevelData::RestoreState(std::string_view state) {
    const std::size_t count = Tiles.size();
    // Two tiles need five characters, such as "12;01". The first non-digit must be the ";" right
    // after the durabilities, so nothing is written before the length and the digits are known to
    // fit.
    const bool fits =
        state.size() == 2 * count + 1 && state.find_first_not_of("0123456789") == count && state[count] == ';';
    if (!fits) return false;

    SetDurability(state.substr(0, count));
    SetIsMiniRewardCollected(state.substr(count + 1));
    // Runs after the durabilities are set, since claiming is worked out from them.
    for (const auto& artifact : ArtifactList) artifact->SetArtifactState();
    return true;
}

void LevelData::SetDurability(std::string_view digits) {
    for (std::size_t i = 0; i < Tiles.size(); ++i) Tiles[i]->Durability = digits[i] - '0';
}

void LevelData::SetIsMiniRewardCollected(std::string_view flags) {
    for (std::size_t i = 0; i < Tiles.size(); ++i) Tiles[i]->IsRewardCollected = flags[i] == '1';
}

void DiggingEventProgressBarData::Init() {
    CellDatas.resize(LevelsData.size());
    for (int index = 0; index < std::ssize(LevelsData); ++index) RefreshCellData(index, *LevelsData[index]);
}

void DiggingEventProgressBarData::RefreshCellData(int index, const LevelData& level) {
    if (!level.Chest) throw Engine::InvalidOperationError("Digging level {} has no chest yet", level.Index);
    // The cell takes a copy of the claimed flag, so a chest claimed later needs another refresh to
    // show here.
    CellDatas.at(index) = {level.Chest->Reward, level.Chest->FallbackReward, index, level.Chest->IsClaimed};
}

} // namespace Korvalen::Brisklane
