/*
 * Parses one cell text into a tile's layers, durability and reward, and wears the tile down as it
 * is dug. The constructor sends each part through SetTypeByChar and rejects the cell if the result
 * breaks a rule; an artifact is uncovered once all its tiles have reached zero.
 */
#include "data/events/digging/Tile.h"

#include "data/common/CurrencyType.h"
#include "data/rewards/Reward.h"
#include "engine/core/Error.h"
#include "engine/core/math/Random.h"

#include <algorithm>
#include <ranges>

namespace Korvalen::Brisklane {

Tile::Tile(int row, int column, std::string cell, const TileRewards& rewards)
    : X(row), Y(column), DataId(std::move(cell)) {
    for (const auto part : std::views::split(DataId, '|')) {
        const TileType type = SetTypeByChar(std::string_view(part.begin(), part.end()), rewards);
        // A rock adds a layer and one more dig: "F|R|R" ends with durability 3.
        if (type == TileType::Rock) {
            Type.push_back(TileType::Normal);
            ++Durability;
        }
        Type.push_back(type);
    }
    // LevelData reads the artifact's id from the first part, so an artifact anywhere else is
    // refused.
    const bool artifactIsNotFirst = IsArtifact() && Type.front() != TileType::Artifact;
    if (Type.empty() || artifactIsNotFirst || Durability > MaxDurability) Reject();
}

Tile::TileType Tile::SetTypeByChar(std::string_view part, const TileRewards& rewards) {
    // A lone "A" or "B" lacks the second letter that is read later.
    if (part.empty() || part == "A" || part == "B") Reject();
    switch (part[0]) {
    case 'A': return TileType::Artifact;
    case 'B': return part[1] == 'V' ? TileType::BombVertical : TileType::BombHorizontal;
    case 'R': return TileType::Rock;
    case 'G':
        Reward = std::make_shared<Brisklane::Reward>(CurrencyType::GoldBar, rewards.GoldAmount);
        return TileType::Reward;
    case 'D':
        // The amount is drawn while the cell is read, so building the board again draws anew.
        Reward = std::make_shared<Brisklane::Reward>(
            CurrencyType::Diamond, Engine::Random::Range(rewards.GemMinAmount, rewards.GemMaxAmount + 1));
        return TileType::Reward;
    default: return TileType::Normal;
    }
}

void Tile::Reject() const {
    throw Engine::FormatError("Malformed digging cell \"{}\" at row {}, column {}", DataId, X, Y);
}

bool Tile::IsGivenType(TileType type) const {
    return std::ranges::count(Type, type) > 0;
}

void Tile::DecreaseDurability() {
    // Stops at zero, which keeps the value a single digit for saving.
    if (Durability > 0) --Durability;
}

bool Artifact::IsUncovered() const {
    return std::ranges::all_of(ArtifactTiles, &Tile::IsBroken);
}

} // namespace Korvalen::Brisklane
