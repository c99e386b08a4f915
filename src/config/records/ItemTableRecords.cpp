#include "config/records/ItemTableRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

namespace {

/// A whole number that pays, prices or weighs something, and so is at least 1: an item of 0 pays nothing, a weight of
/// 0 is never drawn and a step priced 0 would be built for nothing. A record without it is refused.
template <class T>
struct AtLeastOne {
    static constexpr bool IsRequired = true;
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Json::Writer& writer, T value) { Json::Form<T>::Write(writer, value); }
    static T Read(const Json::Value& value) {
        return static_cast<T>(Enterprise::Outside::Paid(Json::Detail::AmountOf(value, "an amount"), "it"));
    }
};

/// A factor that multiplies a reward, within the bounds that keep one video from filling a balance.
template <class T>
using Factor = Json::Detail::FractionForm<T, Json::Detail::FractionRule::Interval, &Enterprise::Outside::FactorBounds>;

template <class Entry>
ItemTable<Entry> ReadTable(std::string_view text, std::string_view what) {
    const Json::Value document = Json::ReadOutside<Json::Value>(text, what);
    try {
        const Json::OutsideDocument outside(what);
        if (document.IsArray()) return Json::RefusingInPlace<ItemTable<Entry>>::Read(document);
        if (!document.IsObject()) throw Engine::FormatError("expected a list of entries");
        // A table of one entry may be written as the entry alone, as the tables have long been written.
        std::optional<Entry> entry;
        Json::Detail::KeepUnlessRefused(entry, [&] { return std::optional(Json::Form<Entry>::Read(document)); });
        return {entry};
    } catch (const Engine::FormatError& refused) {
        Enterprise::Outside::Refuse(what, refused);
        throw;
    }
}

} // namespace

JSON_KEYS(VaultLootEntry) {
    keys.AddAs<Json::Id>("cu", &VaultLootEntry::Currency);
    keys.AddAs<AtLeastOne>("a", &VaultLootEntry::Amount);
    keys.AddAs<AtLeastOne>("p", &VaultLootEntry::Weight);
}

ItemTable<VaultLootEntry> VaultLootEntry::Read(std::string_view text, std::string_view what) {
    return ReadTable<VaultLootEntry>(text, what);
}

JSON_KEYS(WheelSliceEntry) {
    keys.AddAs<Json::Id>("id", &WheelSliceEntry::Currency);
    keys.AddAs<AtLeastOne>("a", &WheelSliceEntry::Amount);
    keys.AddAs<Json::Amount>("p", &WheelSliceEntry::Weight);
    // A slice that pays no tokens leaves them out.
    keys.AddAs<Json::IfAbsent<0>::Amount>("tA", &WheelSliceEntry::Tokens);
    keys.Add("r", &WheelSliceEntry::Role);
    keys.Add("y", &WheelSliceEntry::YardId);
    // A weight so near 0 that its float holds none is never drawn, as one of 0 is.
    keys.Needs("a weight that can be drawn", [](const WheelSliceEntry& slice) { return slice.Weight > 0; });
}

ItemTable<WheelSliceEntry> WheelSliceEntry::Read(std::string_view text, std::string_view what) {
    return ReadTable<WheelSliceEntry>(text, what);
}

JSON_KEYS(YardMultiplierEntry) {
    keys.AddAs<Json::Id>("w", &YardMultiplierEntry::YardId);
    keys.AddAs<Json::Id>("cId", &YardMultiplierEntry::Currency);
    keys.AddAs<Factor>("m", &YardMultiplierEntry::Multiplier);
}

ItemTable<YardMultiplierEntry> YardMultiplierEntry::Read(std::string_view text, std::string_view what) {
    return ReadTable<YardMultiplierEntry>(text, what);
}

JSON_KEYS(LuckyCardPrize) {
    keys.AddAs<Json::Id>("t", &LuckyCardPrize::Type);
    keys.AddAs<Json::Id>("v", &LuckyCardPrize::Value);
    keys.AddAs<AtLeastOne>("a", &LuckyCardPrize::Amount);
}

JSON_KEYS(LuckyCardEntry) {
    keys.AddAs<Json::Amount>("w", &LuckyCardEntry::Weight);
    // A refused prize refuses its card, as a card turns up its first.
    keys.Add("pRs", &LuckyCardEntry::Prizes);
    keys.Needs("a weight that can be drawn", [](const LuckyCardEntry& card) { return card.Weight > 0; });
    keys.Needs("a prize to turn up", [](const LuckyCardEntry& card) { return !card.Prizes.empty(); });
}

ItemTable<LuckyCardEntry> LuckyCardEntry::Read(std::string_view text, std::string_view what) {
    return ReadTable<LuckyCardEntry>(text, what);
}

JSON_KEYS(YardStepEntry) {
    keys.AddAs<Json::Id>("id", &YardStepEntry::YardId);
    // Counted from 1; its reader holds it to the tracks that a yard has.
    keys.AddAs<Json::Amount>("w", &YardStepEntry::Track);
    keys.AddAs<Json::Id>("c", &YardStepEntry::Currency);
    keys.AddAs<AtLeastOne>("p", &YardStepEntry::Price);
    keys.Add("rVE", &YardStepEntry::VideoEnabled);
    keys.AddAs<Json::Signed>("pr", &YardStepEntry::VideoPriority);
}

ItemTable<YardStepEntry> YardStepEntry::Read(std::string_view text, std::string_view what) {
    return ReadTable<YardStepEntry>(text, what);
}

JSON_KEYS(PowerLevelEntry) {
    keys.AddAs<Json::Id>("c", &PowerLevelEntry::CharacterId);
    keys.AddAs<Json::Id>("r", &PowerLevelEntry::Power);
    // 0 for a level that the character starts with; the table's reader refuses one priced 0 after a paid one.
    keys.AddAs<Json::Amount>("a", &PowerLevelEntry::Price);
}

ItemTable<PowerLevelEntry> PowerLevelEntry::Read(std::string_view text, std::string_view what) {
    return ReadTable<PowerLevelEntry>(text, what);
}

} // namespace Korvalen::Brisklane::Config
