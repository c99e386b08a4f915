#pragma once

#include "foundation/json/JsonRecord.h"

#include <optional>
#include <string_view>
#include <vector>

/// The item tables that the backend hands out as files of their own (the vaults' loot, the wheels' slices and the
/// yards' multipliers, the lucky cards, the yards' and the powers' prices). Each is a list of entries, read through the
/// door entry by entry: an entry that its key table refuses is passed over and reported, and the rest keep their
/// values. What its manager needs beside the keys (a currency that exists, a vault that the table can fill) is
/// checked where the entries become the game's tables, entry by entry too.
namespace Korvalen::Brisklane::Config {

/// A table's entries in the document's order, each refused one left as none in its place, so that what its manager
/// passes over is told of by the place that the document gave it.
template <class Entry>
using ItemTable = std::vector<std::optional<Entry>>;

/// One item that a vault may hold: `Amount` of `Currency`, drawn by its whole `Weight` among the table's.
struct VaultLootEntry {
    std::string Currency;
    int Amount = 0;
    int Weight = 0;

    JSON_RECORD(VaultLootEntry);
    static ItemTable<VaultLootEntry> Read(std::string_view text, std::string_view what = "A vault's loot table");
};

/// One slice of a video wheel. The "jackpot" role is the wheel's jackpot; one that names a yard is a slice of that
/// yard's wheel only.
struct WheelSliceEntry {
    std::string Currency;
    int Amount = 0;
    float Weight = 0;
    /// The tokens that it pays beside, while a token event runs.
    int Tokens = 0;
    Json::Text Role;
    Json::Text YardId;

    JSON_RECORD(WheelSliceEntry);
    static ItemTable<WheelSliceEntry> Read(std::string_view text, std::string_view what = "A wheel's slices");
};

/// What a yard's wheel multiplies the slices of one currency by.
struct YardMultiplierEntry {
    std::string YardId;
    std::string Currency;
    double Multiplier = 1;

    JSON_RECORD(YardMultiplierEntry);
    static ItemTable<YardMultiplierEntry> Read(std::string_view text, std::string_view what = "The yards' multipliers");
};

/// What a lucky card turns up: a "CURRENCY" by its id and amount, or a character to "UNLOCK".
struct LuckyCardPrize {
    std::string Type;
    std::string Value;
    int Amount = 0;

    JSON_RECORD(LuckyCardPrize);
};

/// One lucky card, drawn by its weight; it turns up the first of its prizes.
struct LuckyCardEntry {
    float Weight = 0;
    std::vector<LuckyCardPrize> Prizes;

    JSON_RECORD(LuckyCardEntry);
    static ItemTable<LuckyCardEntry> Read(std::string_view text, std::string_view what = "The lucky cards");
};

/// One step of a yard's element: the next level of track `Track` (from 1) of the yard `YardId`, in the table's order.
struct YardStepEntry {
    std::string YardId;
    int Track = 0;
    std::string Currency;
    int Price = 0;
    std::optional<bool> VideoEnabled;
    int VideoPriority = 0;

    JSON_RECORD(YardStepEntry);
    static ItemTable<YardStepEntry> Read(std::string_view text, std::string_view what = "The yards' prices");
};

/// One level of a character's power, in the table's order; the levels priced 0 before the first paid one are the
/// levels that the character starts with.
struct PowerLevelEntry {
    std::string CharacterId;
    std::string Power;
    int Price = 0;

    JSON_RECORD(PowerLevelEntry);
    static ItemTable<PowerLevelEntry> Read(std::string_view text, std::string_view what = "The powers' prices");
};

} // namespace Korvalen::Brisklane::Config
