#pragma once

#include "engine/core/Enum.h"
#include "engine/core/time/DateTime.h"
#include "foundation/json/OutsideForms.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

/// Forms for the records that the game stored in its older tree form (`JSONNode`), which writes every scalar as a text:
/// `{"lRC":"3","startTime":"5249..."}`. A record that moves onto a key table keeps that form on the disk, so that what
/// an earlier version stored reads back and what this one stores reads in an earlier one:
///
///     keys.AddAs<Json::InText::Amount>("lRC", &Progress::LoopingRewards); // "3", never 3 as a number
///     keys.AddAs<Json::InText::Date>("startTime", &Purchase::StartTime);  // the date's packed form, as a text
///
/// A value that its field cannot take (another kind, a text that is no number, a number past its rule, null) is
/// refused as any other form's is: read field by field (`Json::FieldByField`), it costs that field alone.
namespace Korvalen::Json::InText {

namespace Detail {
/// The whole number that `value` writes as a text of digits, from `least` to `most`.
std::int64_t WholeNumber(const Value& value, std::int64_t least, std::int64_t most);
/// The text that a number, a flag or a text of `value` writes, as the tree form keeps every scalar.
void WriteText(Writer& writer, std::int64_t number);
} // namespace Detail

/// A whole number that must be an amount or a count: from 0 to the cap, and no sign, as `Json::Amount`.
template <class T>
struct Amount {
    static_assert(std::integral<T>, "a count in a text is a whole number");
    static constexpr bool SaysWhatItsNumbersAre = true;
    static constexpr bool WritesNumbersAsTexts = true;
    static void Write(Writer& writer, T value) { Detail::WriteText(writer, static_cast<std::int64_t>(value)); }
    static T Read(const Value& value) {
        return static_cast<T>(Detail::WholeNumber(
            value, 0, std::min<std::int64_t>(Enterprise::Outside::Cap, std::numeric_limits<T>::max())));
    }
};

/// A whole number that is none of those: a moment in milliseconds, an index, an enumerator's number.
template <class T>
struct Signed {
    static_assert(std::integral<T> || std::is_enum_v<T>, "a number in a text is a whole number");
    static constexpr bool SaysWhatItsNumbersAre = true;
    static constexpr bool WritesNumbersAsTexts = true;
    using Number = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    static void Write(Writer& writer, T value) { Detail::WriteText(writer, static_cast<std::int64_t>(value)); }
    static T Read(const Value& value) {
        return static_cast<T>(
            Detail::WholeNumber(value, std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()));
    }
};

/// A whole number of T's range that an older version kept either as a number or as a text of digits, as the older
/// saves of other builds did: a balance of the oldest save, held to its bounds where the record is mended. Only in what
/// the game kept is a text read as the number that it holds: from outside it stays a text, which a number refuses.
template <class T>
struct NumberOrText {
    static_assert(std::signed_integral<T>, "a number or a text is a signed whole number");
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, T value) { writer.Integer(value); }
    static T Read(const Value& value) {
        constexpr std::int64_t Least = std::numeric_limits<T>::min(), Most = std::numeric_limits<T>::max();
        return static_cast<T>(value.IsString() && Json::Detail::ReadingKept() ? Detail::WholeNumber(value, Least, Most)
                                                                              : value.AsInteger(Least, Most));
    }
};

/// The same for one that an older version may have left out, for its reader to tell none from 0: the null that the
/// game writes for none reads as none in what it kept, and is refused from outside.
template <class T>
struct NumberOrText<std::optional<T>> {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, const std::optional<T>& value) {
        value ? NumberOrText<T>::Write(writer, *value) : writer.Null();
    }
    static std::optional<T> Read(const Value& value) {
        if (value.IsNull() && Json::Detail::ReadingKept()) return std::nullopt;
        return NumberOrText<T>::Read(value);
    }
    static std::optional<T> Absent() { return std::nullopt; }
};

/// Lists of whole numbers by their places (the levels of each entry of a catalogue, by its position), each number kept
/// as a number or as a text: an inner list that is no list reads as an empty one and keeps its place, and a number that
/// cannot be read as 0, each reported. One that is no list of lists at all is refused whole.
template <class T>
struct PlacedNumbers;

template <>
struct PlacedNumbers<std::vector<std::vector<int>>> {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, const std::vector<std::vector<int>>& lists);
    static std::vector<std::vector<int>> Read(const Value& value);
};

/// A flag that an older version kept either as true or false, or as the text of either in any case ("True").
template <class T>
struct FlagOrText;

template <>
struct FlagOrText<bool> {
    static void Write(Writer& writer, bool value) { writer.Bool(value); }
    static bool Read(const Value& value);
};

/// An enumerator, kept as its number in a text: a number that names none of its enumeration's is refused.
template <class T>
struct Enumerator {
    static_assert(std::is_enum_v<T>, "an enumerator is of an enumeration");
    static constexpr bool WritesNumbersAsTexts = true;
    static void Write(Writer& writer, T value) { Detail::WriteText(writer, static_cast<std::int64_t>(value)); }
    static T Read(const Value& value) {
        const T read = Signed<T>::Read(value);
        const std::vector<T> values = Engine::EnumValues<T>();
        if (std::ranges::find(values, read) == values.end())
            throw Enterprise::Outside::RefusedError("expected one of the enumerators, not {}",
                                                    static_cast<std::int64_t>(read));
        return read;
    }
};

/// A date, kept in its packed form (`DateTime::ToBinary`) as a text; a local one is kept as its moment in UTC, so that
/// the packed form of a local date (below 0) is refused.
template <class T>
struct Date;

template <>
struct Date<Engine::DateTime> {
    static constexpr bool WritesNumbersAsTexts = true;
    static void Write(Writer& writer, Engine::DateTime value);
    static Engine::DateTime Read(const Value& value);
};

/// An optional date, kept as the packed form's text or, for none, as the empty text, which the tree form passed over
/// as it read: none is written so that an earlier version reads it as none too.
template <>
struct Date<std::optional<Engine::DateTime>> {
    static constexpr bool WritesNumbersAsTexts = true;
    static void Write(Writer& writer, const std::optional<Engine::DateTime>& value) {
        value ? Date<Engine::DateTime>::Write(writer, *value) : writer.String("");
    }
    static std::optional<Engine::DateTime> Read(const Value& value) {
        if (value.IsNull() || (value.IsString() && value.AsString().empty())) return std::nullopt;
        return Date<Engine::DateTime>::Read(value);
    }
    static std::optional<Engine::DateTime> Absent() { return std::nullopt; }
};

/// An optional text, kept as the empty text for none, as `Date` keeps an optional date.
template <class T>
struct TextOrNone;

template <>
struct TextOrNone<std::optional<std::string>> {
    static void Write(Writer& writer, const std::optional<std::string>& value) { writer.String(value.value_or("")); }
    static std::optional<std::string> Read(const Value& value) {
        if (value.IsNull()) return std::nullopt;
        std::string text = Form<std::string>::Read(value);
        if (text.empty()) return std::nullopt;
        return text;
    }
    static std::optional<std::string> Absent() { return std::nullopt; }
};

/// A flag, kept as the text "true" or "false".
template <class T>
struct Flag;

template <>
struct Flag<bool> {
    static void Write(Writer& writer, bool value) { writer.String(value ? "true" : "false"); }
    static bool Read(const Value& value);
};

/// A date kept on its own in its packed form, as the value of a map such as an index of files: one that cannot be read
/// is none, reported, for its reader to say what none means.
struct DateOrNone {
    std::optional<Engine::DateTime> Date;
};

/// A text kept whole, however long (the offer of a purchase under way): a text as it stands, or an object or a list
/// as the text that writes it, as the tree form kept one either way. Null, a number or a flag is refused.
template <class T>
struct Document;

template <>
struct Document<std::string> {
    static constexpr bool KeepsAWholeDocument = true;
    static void Write(Writer& writer, const std::string& value) { writer.String(value); }
    static std::string Read(const Value& value);
};

/// The JSON text that writes `value`, members and elements in their order.
std::string TextOf(const Value& value);

/// An element of a stored list of records, read field by field (`Json::FieldByField`): one that is no record at all
/// (null, a number, a list) reads as none, reported, and keeps its place, for the list's reader to tell what it lost.
/// `Text` is the element as it was written, for a reader that keeps a record whole (an older offer) beside its keys.
template <KeyedRecord T>
struct RecordOrNone : FieldByField<T> {
    std::string Text;
};

/// A stored record read field by field, as `Json::FieldByField` reads one, where each field refused is kept with its
/// reason in place of being reported: its reader tells each by what the field holds (`SavedDataDamage`), once. Null,
/// or a value that is no record, reads as no record.
template <KeyedRecord T>
struct Fields {
    std::shared_ptr<T> Record;
    /// The keys of the record that the text held, the ones refused included.
    std::vector<std::string> Keys;
    /// Why each refused field was refused, by its key.
    std::map<std::string, std::string, std::less<>> Refused;
    /// The keys of the fields that were read, but passed over an entry that they could not use (a hole in a list, an
    /// element of no form, a level that reads as 0), which was reported as it was met: what it held is lost all the
    /// same, for the reader to tell.
    std::vector<std::string> PassedOver;

    bool Holds(std::string_view key) const { return std::ranges::find(Keys, key) != Keys.end(); }
    /// Whether the key holds a value that was read.
    bool Gives(std::string_view key) const { return Holds(key) && !Refused.contains(key); }
    /// Whether the field under the key was read, but passed over an entry of it.
    bool PassedOverIn(std::string_view key) const { return std::ranges::find(PassedOver, key) != PassedOver.end(); }
};

} // namespace Korvalen::Json::InText

namespace Korvalen::Json {

template <>
struct Form<InText::DateOrNone> {
    static void Write(Writer& writer, const InText::DateOrNone& value);
    static InText::DateOrNone Read(const Value& value);
};

template <KeyedRecord T>
struct Form<InText::Fields<T>> {
    static void Write(Writer& writer, const InText::Fields<T>& value) {
        Form<std::shared_ptr<T>>::Write(writer, value.Record);
    }
    static InText::Fields<T> Read(const Value& value) {
        InText::Fields<T> read;
        if (!value.IsObject()) return read;
        const KeyTable<T>& keys = KeyTable<T>::Instance();
        read.Record = std::make_shared<T>();
        for (const Value& member : value.Members()) {
            const ElementOnPath step(member.Name());
            if (member.IsRepeated()) continue;
            const std::size_t refusalsBefore = Enterprise::Outside::RefusalsMet();
            try {
                const Detail::InEntry entry;
                if (!keys.ReadMember(member, read.Record.get())) continue;
                read.Keys.push_back(member.Name());
                if (Enterprise::Outside::RefusalsMet() != refusalsBefore) read.PassedOver.push_back(member.Name());
            } catch (const Engine::FormatError& refused) {
                read.Refused.emplace(member.Name(), refused.what());
                read.Keys.push_back(member.Name());
            }
        }
        return read;
    }
};

namespace InText::Detail {
/// Reports the element being read as no record.
void RefuseNoRecord(const Value& value);
} // namespace InText::Detail

template <KeyedRecord T>
struct Form<InText::RecordOrNone<T>> {
    static void Write(Writer& writer, const InText::RecordOrNone<T>& value) {
        Form<FieldByField<T>>::Write(writer, value);
    }
    static InText::RecordOrNone<T> Read(const Value& value) {
        if (!value.IsObject()) {
            InText::Detail::RefuseNoRecord(value);
            return {};
        }
        return {Form<FieldByField<T>>::Read(value), InText::TextOf(value)};
    }
};

} // namespace Korvalen::Json
