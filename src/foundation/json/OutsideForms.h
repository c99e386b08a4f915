#pragma once

#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"

#include <map>
#include <source_location>
#include <vector>

namespace Korvalen::Engine {
class TextAsset;
}
namespace Korvalen::Enterprise {
class JSONNode;
}

/// JSON forms that hold a record's outside values to the rule of OutsideValues.h, where they are read:
///
///     keys.AddAs<Json::Amount>("a", &Deal::Amount);        // refuses a value below 0 or past the cap, or none sent
///     keys.AddAs<Json::IfAbsent<0>::Amount>("a", &Deal::Amount); // the same, but none sent is 0
///     keys.AddAs<Json::Refusing>("d", &Offer::Deals);      // drops a refused deal alone, and reports it
///     keys.AddAs<Json::RefusingWhole>("p", &Race::Places);  // a refused place empties the list, and reports it
///     keys.AddAs<Json::Id>("id", &Deal::Id);                // refuses a deal without an id, or with an empty one
///
/// A value of another form than its field's (a string for a number, a fraction for a whole number, a number past the
/// field's size, true or null for an amount) is refused as one outside the rule is. A refusal that no `Refusing` form
/// takes leaves the reader as its FormatError, unless the document is read through `ReadOutside`, where it leaves its
/// field at its default; a `FieldTolerance` takes it as a bad field, which keeps its default.
namespace Korvalen::Json {

/// Where the reader is in the text, as keys and indexes (`"ext"."tLOEs"[0]`), for a report; empty outside a read.
std::string ReadingPath();

/// While one lives on this thread, a value that is refused outside every `Refusing` entry leaves its field at its
/// default and is reported, in place of failing the whole document: outside its entries, a document's fields are
/// sections and tuning, each with a default that the game can do with.
class OutsideDocument {
public:
    /// `what` names the document in the report of the refusals past the most that are reported one by one.
    explicit OutsideDocument(std::string_view what);
    ~OutsideDocument();
    OutsideDocument(const OutsideDocument&) = delete;
    OutsideDocument& operator=(const OutsideDocument&) = delete;

    const std::string& What() const { return _what; }

private:
    std::string _what;
    OutsideDocument* _outer;
    Enterprise::Outside::OneDocument _reports;
};

template <class T>
struct Refusing;

namespace Detail {
template <class T>
inline constexpr bool IsListOrMap = false;
template <class T, class Allocator>
inline constexpr bool IsListOrMap<std::vector<T, Allocator>> = true;
template <class T, class Compare, class Allocator>
inline constexpr bool IsListOrMap<std::map<std::string, T, Compare, Allocator>> = true;
} // namespace Detail

/// The one way in for a document from outside the game: the configuration, a stored preference or save, the hub's
/// document, a server's reply, a native message, a file on the device. A value that cannot be used is refused and
/// reported with its path, as above. Text that is no JSON, or no `T` at all, or that weighs more than a document may
/// (`Outside::MaxDocumentBytes`, weighed before a byte of it is read), is reported as `what` ("The hub's document")
/// refused, and thrown as a FormatError: the caller keeps what it had, and tells the player what a flow that needed it
/// cannot do. A document that is itself a list or a map (stored preferences, the installed apps, the wall's icons) has
/// no field to keep a default: each of its elements is an entry, refused alone. `tools/scripts/check_outside.py` fails
/// on any other reading of text outside this folder.
template <class T>
T ReadOutside(std::string_view text, std::string_view what) {
    try {
        Enterprise::Outside::CheckWeight(text.size());
        const OutsideDocument outside(what);
        // No list of it is read past the door's bound, so its parse keeps none past it.
        const Value document = Value::Parse(text, Enterprise::Outside::MostEntriesOfAList);
        if constexpr (Detail::IsListOrMap<T>)
            return Refusing<T>::Read(document);
        else
            return Form<T>::Read(document);
    } catch (const Engine::FormatError& refused) {
        Enterprise::Outside::Refuse(what, refused);
        throw;
    }
}

namespace Detail {
/// Whether the document being read on this thread is one that the game wrote itself and kept (`ReadKept`).
inline bool& ReadingKept() {
    thread_local bool kept = false;
    return kept;
}
} // namespace Detail

/// A document that the game wrote itself and kept (a save, a stored preference, an event met), read through the door
/// as `ReadOutside` reads one, weighed and bounded alike. Its writer writes an optional field that holds none as null,
/// and an optional that a server must send with a value, if at all, reads that null as the none that was written; a
/// document from outside still has it refused.
template <class T>
T ReadKept(std::string_view text, std::string_view what) {
    const bool outer = std::exchange(Detail::ReadingKept(), true);
    struct Restore {
        bool Outer;
        ~Restore() { Detail::ReadingKept() = Outer; }
    } const restore{outer};
    return ReadOutside<T>(text, what);
}

/// A document that is itself a list or a map, of which no more than `mostEntries` are read, the rest passed over
/// unread and told of once; without it, no more than `Outside::MostEntriesOfAList`.
template <class T>
    requires Detail::IsListOrMap<T>
T ReadOutside(std::string_view text, std::string_view what, std::size_t mostEntries) {
    const Detail::ListBound bound(mostEntries);
    return ReadOutside<T>(text, what);
}

/// A document read key by key, whose readers hold each value to the rule themselves (`Outside::Amount`). It is parsed
/// as strictly as a typed one; a text that is no UTF-8 or a key written twice is left out and reported with its path.
/// Empty text, or JSON without an object or array, gives null.
template <>
Enterprise::JSONNode ReadOutside<Enterprise::JSONNode>(std::string_view text, std::string_view what);

/// The same tree, of which no list or map keeps more than its bound (the rows that a reply's screen can show, or what
/// its reader uses of one named list): the rest are passed over unread as the text is parsed, and told of once.
Enterprise::JSONNode ReadOutsideTree(std::string_view text, std::string_view what,
                                     const Enterprise::Outside::ListBounds& bounds);

/// The parsed text itself, for a reader that only asks what a document holds.
template <>
struct Form<Value> {
    static Value Read(const Value& value) { return value; }
};

namespace Detail {
/// The file's text, where the asset store read it from the game's own files; else ContentError, naming the reader.
const std::string& ContentText(const Engine::TextAsset& file, const std::source_location& reader);
} // namespace Detail

/// Reads one of the game's own files, which does not come from outside: a mistake in it throws, and the content check
/// finds it first. It takes no text but a file that the asset store read (`TextAsset::IsGameFile`): a text made in
/// code, a reply or a stored document put into a `TextAsset` among them, is refused with ContentError, which names
/// the file and line of the call, for it to be read through `ReadOutside`.
template <class T>
T ReadContent(const Engine::TextAsset& file, const std::source_location& reader = std::source_location::current()) {
    return Deserialize<T>(Detail::ContentText(file, reader));
}

template <>
Enterprise::JSONNode ReadContent<Enterprise::JSONNode>(const Engine::TextAsset& file,
                                                       const std::source_location& reader);

namespace Detail {
/// The whole number that `value` writes as an amount: a number, without a sign (not even "-0"), within the rule.
std::int64_t AmountOf(const Value& value, std::string_view what);
} // namespace Detail

/// An integer that must be an amount, a price, a count or an interval. A record that lacks it is refused as one that
/// holds a value outside the rule is, since no amount is read where none was sent; a record that may soundly leave it
/// out names what that means where the key is added (`IfAbsent`). An optional one is none where it is absent or null,
/// for its reader to say what none means.
template <class T>
struct Amount {
    static constexpr bool IsRequired = true;
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, T value) { Form<T>::Write(writer, value); }
    static T Read(const Value& value) { return static_cast<T>(Detail::AmountOf(value, "an amount")); }
};

template <class T>
struct Amount<std::optional<T>> {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, const std::optional<T>& value) { Form<std::optional<T>>::Write(writer, value); }
    static std::optional<T> Read(const Value& value) {
        if (value.IsNull()) return std::nullopt;
        return Amount<T>::Read(value);
    }
    static std::optional<T> Absent() { return std::nullopt; }
};

/// An amount that a record may leave out, for its reader to tell none sent from 0: an absent key is none, and null, as
/// any other form, is refused. A deal's currency, say, which a deal without it cannot pay.
template <class T>
struct AmountIfSent;

template <class T>
struct AmountIfSent<std::optional<T>> {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, const std::optional<T>& value) { Form<std::optional<T>>::Write(writer, value); }
    static std::optional<T> Read(const Value& value) {
        if (value.IsNull() && Detail::ReadingKept()) return std::nullopt;
        return Amount<T>::Read(value);
    }
    static std::optional<T> Absent() { return std::nullopt; }
};

/// An amount of time between two of a record's acts (a reward's interval, a cooldown): at least 1, since one of 0
/// would repeat the act at every chance. Otherwise as `Amount`: none sent is refused, or none in an optional one.
template <class T>
struct Interval {
    static constexpr bool IsRequired = true;
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, T value) { Form<T>::Write(writer, value); }
    static T Read(const Value& value) {
        return static_cast<T>(Enterprise::Outside::Interval(Detail::AmountOf(value, "an interval"), "an interval"));
    }
};

namespace Detail {
template <class T>
inline constexpr bool IsFractionOrListOfThem = std::floating_point<typename Held<T>::Type>;
} // namespace Detail

template <class T>
    requires(!Detail::IsFractionOrListOfThem<T>)
struct Interval<std::optional<T>> {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, const std::optional<T>& value) { Form<std::optional<T>>::Write(writer, value); }
    static std::optional<T> Read(const Value& value) {
        if (value.IsNull()) return std::nullopt;
        return Interval<T>::Read(value);
    }
    static std::optional<T> Absent() { return std::nullopt; }
};

namespace Detail {
/// What a number with a fraction may be: a share or probability from 0 to 1, an amount or factor from 0 to the cap,
/// an interval or cooldown above 0 and up to the cap, or any finite number.
enum class FractionRule { Share, Amount, Interval, Finite };

/// Gives `read`, the number that `value` writes, when it is finite and within `rule`, or `bounds` where its record
/// names them; otherwise throws a RefusedError. A sign on one that cannot be below 0 is refused as an amount's is,
/// even "-0.0".
double HeldFraction(double read, const Value& value, FractionRule rule, const Enterprise::Outside::Bounds* bounds);

template <class T, FractionRule Rule, const Enterprise::Outside::Bounds* Named = nullptr>
struct FractionForm {
    static_assert(std::floating_point<T>, "this form is for a number with a fraction");
    static constexpr bool IsRequired = true;
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, T value) { Form<T>::Write(writer, value); }
    static T Read(const Value& value) {
        return static_cast<T>(HeldFraction(static_cast<double>(Form<T>::Read(value)), value, Rule, Named));
    }
};

template <class T, FractionRule Rule, const Enterprise::Outside::Bounds* Named>
struct FractionForm<std::optional<T>, Rule, Named> {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, const std::optional<T>& value) { Form<std::optional<T>>::Write(writer, value); }
    static std::optional<T> Read(const Value& value) {
        if (value.IsNull()) return std::nullopt;
        return FractionForm<T, Rule, Named>::Read(value);
    }
    static std::optional<T> Absent() { return std::nullopt; }
};

/// A list of them: one refused refuses the list, as a list's own form does; none sent is an empty one.
template <class T, FractionRule Rule, const Enterprise::Outside::Bounds* Named>
struct FractionForm<std::vector<T>, Rule, Named> {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, const std::vector<T>& list) { Form<std::vector<T>>::Write(writer, list); }
    static std::vector<T> Read(const Value& value) {
        std::vector<T> list;
        if (value.IsNull()) return list;
        const std::vector<Value>& elements = value.Elements();
        const std::size_t count = EntriesToRead(value);
        for (std::size_t index = 0; index < count; ++index) {
            const ElementOnPath step(index);
            try {
                list.push_back(FractionForm<T, Rule, Named>::Read(elements[index]));
            } catch (const Engine::FormatError& error) {
                RefuseElement(index, error);
            }
        }
        return list;
    }
};

/// A map of them, read as a list of them is.
template <class T, FractionRule Rule, const Enterprise::Outside::Bounds* Named>
struct FractionForm<std::map<std::string, T>, Rule, Named> {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, const std::map<std::string, T>& map) {
        Form<std::map<std::string, T>>::Write(writer, map);
    }
    static std::map<std::string, T> Read(const Value& value) {
        std::map<std::string, T> map;
        if (value.IsNull()) return map;
        const std::vector<Value>& members = value.Members();
        const std::size_t count = EntriesToRead(value);
        for (std::size_t at = 0; at < count; ++at) {
            const Value& member = members[at];
            const ElementOnPath step(member.Name());
            if (PassOverRepeated(member)) continue;
            try {
                member.CheckName();
                map[member.Name()] = FractionForm<T, Rule, Named>::Read(member);
            } catch (const Engine::FormatError& error) {
                RefuseElement(member.Name(), error);
            }
        }
        return map;
    }
};
} // namespace Detail

/// A number with a fraction that an amount, a weight or a price in a fraction is: from 0 to the cap. A record that
/// lacks one is refused, as a whole amount's is; an optional one is none.
template <std::floating_point T>
struct Amount<T> : Detail::FractionForm<T, Detail::FractionRule::Amount> {};

template <std::floating_point T>
struct Amount<std::vector<T>> : Detail::FractionForm<std::vector<T>, Detail::FractionRule::Amount> {};

/// An interval with a fraction has no bounds of its own, and no key takes it: 1e-7 hours is above 0, and a pause of
/// 0.36 ms. Its record names them by what the interval holds back, with `Within`.
template <class T>
    requires Detail::IsFractionOrListOfThem<T>
struct Interval<T> {};

namespace Detail {
/// Reads `into` with `read`, or reports the entry being read as refused and gives false (below).
template <class T, class Read>
bool KeepUnlessRefused(T& into, Read read);
} // namespace Detail

/// An interval or a time with a fraction, from `Least` to `Most` in its field's unit, as its record names them by what
/// the time holds back: a free run's cooldown is a minute at least, a vault's crack time as long. A record that lacks
/// it is refused; an optional one is none, for its reader to take the game's own:
///
///     keys.AddAs<Json::Within<1.0 / 60, 7 * 24>::Interval>("fCD", &Lava::CooldownHours); // a minute to a week
template <auto Least, auto Most>
struct Within {
    static_assert(Least > 0 && Least < Most && Most <= Enterprise::Outside::Cap,
                  "an interval lies above 0, and within the cap");
    static constexpr Enterprise::Outside::Bounds Bounds{static_cast<double>(Least), static_cast<double>(Most), true,
                                                        "an interval"};

    template <class T>
    struct Interval : Detail::FractionForm<T, Detail::FractionRule::Interval, &Bounds> {};

    /// A time with a fraction that its record writes as 0 where it sends none: 0, or none sent, reads as 0, for its
    /// reader to take the game's own, and anything else is held to the bounds. A timer that a player must beat, say.
    template <class T>
    struct TimeOrZero {
        static constexpr bool SaysWhatItsNumbersAre = true;
        static void Write(Writer& writer, T value) { Form<T>::Write(writer, value); }
        static T Read(const Value& value) {
            if (!value.IsNull() && Form<T>::Read(value) == 0 && !value.AsScalarText().starts_with('-')) return 0;
            return Interval<T>::Read(value);
        }
        static T Absent() { return 0; }
    };

    /// A whole count from `Least` to `Most`, such as an event's length in days, which a player's window is measured
    /// by: one outside them, or none sent, is refused, as one of 0 or -3 days would end the event before it began.
    template <class T>
    struct Count {
        static_assert(std::signed_integral<T> && std::integral<decltype(Least)> && std::integral<decltype(Most)>,
                      "a count is a whole number, within whole bounds");
        static constexpr bool IsRequired = true;
        static constexpr bool SaysWhatItsNumbersAre = true;
        static void Write(Writer& writer, T value) { Form<T>::Write(writer, value); }
        static T Read(const Value& value) {
            const std::int64_t read = Form<std::int64_t>::Read(value);
            // A sign says that the writer meant something other than a count, even "-0".
            if (read < Least || read > Most || value.AsScalarText().starts_with('-'))
                throw Enterprise::Outside::RefusedError("a count is {}, outside {} to {}", value.AsScalarText(), Least,
                                                        Most);
            return static_cast<T>(read);
        }
    };

    /// An optional count that a refusal leaves none, reported, for a reader that can do without it: an event's length,
    /// which a player who has met the event does without, to the window's end. None sent is none, unreported.
    template <class T>
    struct CountOrNone;

    template <class T>
    struct CountOrNone<std::optional<T>> {
        static constexpr bool SaysWhatItsNumbersAre = true;
        static void Write(Writer& writer, const std::optional<T>& value) {
            Form<std::optional<T>>::Write(writer, value);
        }
        static std::optional<T> Read(const Value& value) {
            std::optional<T> read;
            if (value.IsNull() && Detail::ReadingKept()) return read;
            Detail::KeepUnlessRefused(read, [&] { return std::optional<T>(Count<T>::Read(value)); });
            return read;
        }
        static std::optional<T> Absent() { return std::nullopt; }
    };

    /// An optional one that a record writes as 0 where it sends none, as its peers have long done: 0 is none, and
    /// anything else is held to the bounds.
    template <class T>
    struct IntervalOrZero;

    template <class T>
    struct IntervalOrZero<std::optional<T>> {
        static constexpr bool SaysWhatItsNumbersAre = true;
        static void Write(Writer& writer, const std::optional<T>& value) {
            Form<std::optional<T>>::Write(writer, value);
        }
        static std::optional<T> Read(const Value& value) {
            if (value.IsNull()) return std::nullopt;
            if (Form<T>::Read(value) == 0 && !value.AsScalarText().starts_with('-')) return std::nullopt;
            return Interval<T>::Read(value);
        }
        static std::optional<T> Absent() { return std::nullopt; }
    };
};

/// A share or a probability, from 0 to 1. A record that lacks it is refused; an optional one is none. This form and
/// the next take a list or a map of them too, each element held to the rule.
template <class T>
struct Share : Detail::FractionForm<T, Detail::FractionRule::Share> {};

/// A number with a fraction that may be of either sign (a position, an offset, a weight that may be negative), but
/// finite. A record that lacks it is refused; an optional one is none.
template <class T>
struct Finite : Detail::FractionForm<T, Detail::FractionRule::Finite> {};

/// The forms above that a record may soundly leave out, which then read as `Default`, named where the key is added so
/// that none sent never means what a field's initialiser happens to hold:
///
///     keys.AddAs<Json::IfAbsent<0>::Amount>("amt", &Reward::Amount);        // a character of the event pays none
///     keys.AddAs<Json::IfAbsent<300>::Interval>("cD", &PopUp::Cooldown);   // the pop-up's own pause
///     keys.AddAs<Json::IfAbsent<0.25>::Share>("pC", &Drop::Chance);        // one run in four
///
/// A value that is sent is held to the form's rule, null and "-0" refused. `Default` is held to it too, and is whole
/// for a whole number.
template <auto Default>
struct IfAbsent {
    template <class T>
    static constexpr bool FitsItsType = std::floating_point<T> || std::integral<decltype(Default)>;

    template <class T>
    struct Amount : Json::Amount<T> {
        static_assert(FitsItsType<T> && Default >= 0 && Default <= Enterprise::Outside::Cap,
                      "none sent is within the rule");
        static constexpr bool IsRequired = false;
        static T Absent() { return static_cast<T>(Default); }
    };

    template <class T>
    struct Interval : Json::Interval<T> {
        static_assert(FitsItsType<T> && Default > 0 && Default <= Enterprise::Outside::Cap,
                      "an interval of 0 would repeat its act at every chance");
        static constexpr bool IsRequired = false;
        static T Absent() { return static_cast<T>(Default); }
    };

    template <class T>
    struct Share : Json::Share<T> {
        static_assert(Default >= 0 && Default <= 1, "a share lies from 0 to 1");
        static constexpr bool IsRequired = false;
        static T Absent() { return static_cast<T>(Default); }
    };

    template <class T>
    struct Finite : Json::Finite<T> {
        static constexpr bool IsRequired = false;
        static T Absent() { return static_cast<T>(Default); }
    };
};

/// A text that names something, such as an entry's id: a record without it, with an empty one or with one past
/// `Outside::MostBytesOfAnId`, is refused.
template <class T>
struct Id {
    static constexpr bool IsRequired = true;
    static void Write(Writer& writer, const T& value) { Form<T>::Write(writer, value); }
    static T Read(const Value& value) {
        const std::string& id = value.AsString();
        if (id.empty()) throw Enterprise::Outside::RefusedError("expected an id, not \"\"");
        return T(Enterprise::Outside::Id(id, "the id"));
    }
};

/// A list or map whose refused elements are dropped, each reported, or a shared record that becomes null when refused.

namespace Detail {

/// Marks an entry as being read while it lives: what is refused within it is the entry's.
struct InEntry {
    InEntry();
    ~InEntry();
    InEntry(const InEntry&) = delete;
    InEntry& operator=(const InEntry&) = delete;
};

template <class T, class Read>
bool KeepUnlessRefused(T& into, Read read) {
    try {
        const InEntry entry;
        into = read();
        return true;
    } catch (const Engine::FormatError& refused) {
        Enterprise::Outside::Refuse(fmt::format("The entry {}", ReadingPath()), refused);
        return false;
    }
}

} // namespace Detail

template <class T>
struct Refusing<std::vector<T>> {
    static void Write(Writer& writer, const std::vector<T>& list) { Form<std::vector<T>>::Write(writer, list); }
    static std::vector<T> Read(const Value& value) {
        std::vector<T> list;
        if (value.IsNull()) return list;
        const std::vector<Value>& elements = value.Elements();
        const std::size_t count = Detail::EntriesToRead(value);
        for (std::size_t index = 0; index < count; ++index) {
            const Value& element = elements[index];
            const ElementOnPath step(index);
            T read{};
            const auto readElement = [&] {
                if constexpr (Detail::NullWouldBeAnEntry<T>) Detail::RefuseNull(element);
                return Form<T>::Read(element);
            };
            if (Detail::KeepUnlessRefused(read, readElement)) list.push_back(std::move(read));
        }
        return list;
    }
};

template <class Map>
    requires std::same_as<typename Map::key_type, std::string> && requires { typename Map::mapped_type; }
struct Refusing<Map> {
    using Mapped = typename Map::mapped_type;

    static void Write(Writer& writer, const Map& map) { Form<Map>::Write(writer, map); }
    static Map Read(const Value& value) {
        Map map;
        if (value.IsNull()) return map;
        const std::vector<Value>& members = value.Members();
        const std::size_t count = Detail::EntriesToRead(value);
        for (std::size_t at = 0; at < count; ++at) {
            const Value& member = members[at];
            const ElementOnPath step(member.Name());
            if (Detail::PassOverRepeated(member)) continue;
            Mapped read{};
            const auto readMember = [&] {
                member.CheckName();
                if constexpr (Detail::NullWouldBeAnEntry<Mapped>) Detail::RefuseNull(member);
                return Form<Mapped>::Read(member);
            };
            if (Detail::KeepUnlessRefused(read, readMember)) map[member.Name()] = std::move(read);
        }
        return map;
    }
};

template <class T>
struct Refusing<std::optional<T>> {
    static void Write(Writer& writer, const std::optional<T>& value) {
        value ? Refusing<T>::Write(writer, *value) : writer.Null();
    }
    static std::optional<T> Read(const Value& value) {
        if (value.IsNull()) return std::nullopt;
        return Refusing<T>::Read(value);
    }
};

template <class T>
struct Refusing<std::shared_ptr<T>> {
    static void Write(Writer& writer, const std::shared_ptr<T>& value) {
        Form<std::shared_ptr<T>>::Write(writer, value);
    }
    static std::shared_ptr<T> Read(const Value& value) {
        std::shared_ptr<T> record;
        Detail::KeepUnlessRefused(record, [&] { return Form<std::shared_ptr<T>>::Read(value); });
        return record;
    }
};

/// A list whose order means something, of which an element refused leaves none in its place, reported, so that the
/// others keep their places: a chain of deals whose record names one of them by its index. It is written without the
/// holes, which its reader passes over.
template <class T>
struct RefusingInPlace;

template <class T>
struct RefusingInPlace<std::vector<std::optional<T>>> {
    static void Write(Writer& writer, const std::vector<std::optional<T>>& list) {
        writer.BeginArray();
        for (const std::optional<T>& element : list)
            if (element) Form<T>::Write(writer, *element);
        writer.EndArray();
    }
    static std::vector<std::optional<T>> Read(const Value& value) {
        std::vector<std::optional<T>> list;
        if (value.IsNull()) return list;
        const std::vector<Value>& elements = value.Elements();
        const std::size_t count = Detail::EntriesToRead(value);
        for (std::size_t index = 0; index < count; ++index) {
            const Value& element = elements[index];
            const ElementOnPath step(index);
            std::optional<T> read;
            Detail::KeepUnlessRefused(read, [&] {
                if constexpr (Detail::NullWouldBeAnEntry<T>) Detail::RefuseNull(element);
                return std::optional<T>(Form<T>::Read(element));
            });
            list.push_back(std::move(read));
        }
        return list;
    }
};

template <class T>
struct RefusingInPlace<std::optional<T>> {
    static void Write(Writer& writer, const std::optional<T>& value) {
        value ? RefusingInPlace<T>::Write(writer, *value) : writer.Null();
    }
    static std::optional<T> Read(const Value& value) {
        if (value.IsNull()) return std::nullopt;
        return RefusingInPlace<T>::Read(value);
    }
};

/// A record from outside that takes the place of one the game has, such as a restored save, read field by field: a
/// value refused anywhere within a field leaves that field out alone, reported and named in `LeftOut`, at its default
/// until the reader fills it from the game's own record. Null reads as no record.
template <KeyedRecord T>
struct FieldByField {
    std::shared_ptr<T> Record;
    /// The keys of the record that the text held, in its order, the ones left out included.
    std::vector<std::string> Keys;
    std::vector<std::string> LeftOut;
};

template <KeyedRecord T>
struct Form<FieldByField<T>> {
    static void Write(Writer& writer, const FieldByField<T>& value) {
        Form<std::shared_ptr<T>>::Write(writer, value.Record);
    }
    static FieldByField<T> Read(const Value& value) {
        FieldByField<T> read;
        if (value.IsNull()) return read;
        const KeyTable<T>& keys = KeyTable<T>::Instance();
        const std::vector<Value>& members = value.Members();
        read.Record = std::make_shared<T>();
        for (const Value& member : members) {
            const ElementOnPath step(member.Name());
            bool isKnown = false;
            try {
                const Detail::InEntry entry;
                isKnown = keys.ReadMember(member, read.Record.get());
            } catch (const Engine::FormatError& refused) {
                Enterprise::Outside::Refuse(fmt::format("The field {}", ReadingPath()), refused);
                read.LeftOut.push_back(member.Name());
                isKnown = true;
            }
            if (isKnown) read.Keys.push_back(member.Name());
        }
        return read;
    }
};

namespace Detail {
/// An optional value of the form `Rule` that a refusal leaves empty, reported.
template <template <class> class Rule, class T>
struct OrNone;

template <template <class> class Rule, class T>
struct OrNone<Rule, std::optional<T>> {
    static constexpr bool SaysWhatItsNumbersAre = Rule<T>::SaysWhatItsNumbersAre;
    static void Write(Writer& writer, const std::optional<T>& value) { Form<std::optional<T>>::Write(writer, value); }
    static std::optional<T> Read(const Value& value) {
        std::optional<T> read;
        if (value.IsNull() && ReadingKept()) return read;
        KeepUnlessRefused(read, [&] { return std::optional<T>(Rule<T>::Read(value)); });
        return read;
    }
    static std::optional<T> Absent() { return std::nullopt; }
};
} // namespace Detail

/// An optional amount that a refusal leaves empty, reported, for a reader that does without it: the wall's reward,
/// say, which a refused amount takes off the wall. Null is refused too; an absent key is none, unreported.
template <class T>
using AmountOrNone = Detail::OrNone<Amount, T>;

/// The same for an interval: a reward's interval of 0 takes the reward off the wall.
template <class T>
using IntervalOrNone = Detail::OrNone<Interval, T>;

/// The same for a share: a chance past 0 to 1 leaves the record's own.
template <class T>
using ShareOrNone = Detail::OrNone<Share, T>;

/// The same for a signed whole number (`Json::Signed`): an hour of the day sent as a text leaves the game's own.
template <class T>
using SignedOrNone = Detail::OrNone<Signed, T>;

namespace Detail {
template <class T>
inline constexpr bool IsList = IsListOrMap<T>;
template <class T>
inline constexpr bool IsList<std::optional<T>> = IsListOrMap<T>;
} // namespace Detail

/// A list or map of which the game keeps at most `Most` entries, in one of the forms below: the first `Most` are read,
/// and the rest passed over unread and told of once, so that a document that lists 700,000 costs what `Most` do. It
/// stops rather than refusing the list, since a server that lists more than the game can show then loses only what
/// the game would not show. Every list from outside stops at `Outside::MostEntriesOfAList` without one.
///
///     keys.AddAs<Json::AtMost<32>::Refusing>("hubConfig", &Hub::Entries);   // drops a refused entry, keeps 32
template <std::size_t Most>
struct AtMost {
    static_assert(Most > 0 && Most <= Enterprise::Outside::MostEntriesOfAList);

    /// As the list's own form: a refused element refuses the list.
    template <class T>
        requires Detail::IsList<T>
    struct Listed {
        static void Write(Writer& writer, const T& value) { Form<T>::Write(writer, value); }
        static T Read(const Value& value) {
            const Detail::ListBound bound(Most);
            return Form<T>::Read(value);
        }
    };

    /// As `Json::Refusing`: a refused element is dropped alone.
    template <class T>
        requires Detail::IsList<T>
    struct Refusing {
        static void Write(Writer& writer, const T& value) { Json::Refusing<T>::Write(writer, value); }
        static T Read(const Value& value) {
            const Detail::ListBound bound(Most);
            return Json::Refusing<T>::Read(value);
        }
    };
};

/// A list that reads null as empty and leaves out its null elements.
template <class List>
struct SkippingNulls {
    static void Write(Writer& writer, const List& list) { Form<List>::Write(writer, list); }
    static List Read(const Value& value) {
        List list;
        if (value.IsNull()) return list;
        const std::vector<Value>& elements = value.Elements();
        const std::size_t count = Detail::EntriesToRead(value);
        for (std::size_t index = 0; index < count; ++index) {
            const ElementOnPath step(index);
            try {
                if (!elements[index].IsNull()) list.push_back(Form<typename List::value_type>::Read(elements[index]));
            } catch (const Engine::FormatError& error) {
                Detail::RefuseElement(index, error);
            }
        }
        return list;
    }
};

/// Null reads as an empty list, never as none.
template <class List>
struct SkippingNulls<std::optional<List>> {
    static void Write(Writer& writer, const std::optional<List>& list) {
        Form<std::optional<List>>::Write(writer, list);
    }
    static std::optional<List> Read(const Value& value) { return SkippingNulls<List>::Read(value); }
};

/// A value read whole or not at all: refused anywhere inside, it is reported and read as its empty form. For a list
/// whose order means something, where dropping one element would move the others.
template <class T>
struct RefusingWhole {
    static void Write(Writer& writer, const T& value) { Form<T>::Write(writer, value); }
    static T Read(const Value& value) {
        T read{};
        Detail::KeepUnlessRefused(read, [&] {
            const Detail::ReadWhole whole;
            return Form<T>::Read(value);
        });
        return read;
    }
};

} // namespace Korvalen::Json
