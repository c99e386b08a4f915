#pragma once

namespace Korvalen::Brisklane {

/// The game's currencies; `CurrencyTable` maps them to their ids. The values are stored, so they never change.
enum class CurrencyType {
    None = -1,
    GoldBar,
    Diamond,
    Dynamite,
    Vault,
    Magnet,
    Helmet,
    Plane,
    Doubler,
    DiamondVault,
    Token,
    FloorIsLavaToken,
    ExtractionCharacterPartType0,
    ExtractionCharacterPartType1,
    ObstacleArenaTicket,
};

} // namespace Korvalen::Brisklane
