#pragma once

#include "engine/core/math/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Brisklane {

struct Reward;

/// What the gold and diamond tiles of a digging event pay.
struct TileRewards {
    int GoldAmount = 0;
    int GemMinAmount = 0;
    int GemMaxAmount = 0;
};

/// One square of a digging level.
class Tile {
public:
    enum class TileType { Normal, BombHorizontal, BombVertical, Artifact, Reward, Rock };

    /// The most that the one digit of a saved board can hold.
    static constexpr int MaxDurability = 9;

    /// A cell is parts joined by "|": F earth, BH or BV a bomb, A<kind><name> an artifact, R a rock, G gold,
    /// D diamonds. Throws FormatError for a malformed one.
    Tile(int row, int column, std::string cell, const TileRewards& rewards);

    /// The row and the column.
    int X;
    int Y;
    /// The cell's text.
    std::string DataId;
    std::vector<TileType> Type;
    /// Digs left until it breaks.
    int Durability = 1;
    std::shared_ptr<Brisklane::Reward> Reward;
    bool IsRewardCollected = false;

    Vector2 Position() const { return Vector2(X, Y); }
    bool IsGivenType(TileType type) const;
    bool IsArtifact() const { return IsGivenType(TileType::Artifact); }
    bool IsBomb() const { return IsGivenType(TileType::BombHorizontal) || IsGivenType(TileType::BombVertical); }
    bool HasRock() const { return IsGivenType(TileType::Rock) && Durability > 1; }
    bool IsBroken() const { return Durability < 1; }

    void DecreaseDurability();
    void DestroyBlock() { Durability = 0; }

private:
    TileType SetTypeByChar(std::string_view part, const TileRewards& rewards);
    [[noreturn]] void Reject() const;
};

/// A buried object that covers several tiles. Without an id it is the template of its kind.
struct Artifact {
    std::string Id;
    std::string Type;
    /// Drawn turned by 90 degrees.
    bool Rotation = false;
    bool Claimed = false;
    int Width = 0;
    int Height = 0;
    Color LockColor;
    /// In reading order.
    std::vector<std::shared_ptr<Tile>> ArtifactTiles;
    Engine::Sprite* Image = nullptr;
    Engine::Sprite* LockImage = nullptr;

    bool IsUncovered() const;
    /// After a saved board was restored, what is uncovered counts as claimed.
    void SetArtifactState() { Claimed = IsUncovered(); }
    void UnlockArtifact() { Claimed = true; }
};

} // namespace Korvalen::Brisklane
