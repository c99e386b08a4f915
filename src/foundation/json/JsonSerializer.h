#pragma once

#include "engine/core/Error.h"
#include "engine/core/text/OutsideText.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/json/JsonValue.h"
#include "foundation/json/JsonWriter.h"

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

/// The typed JSON serializer: one reader and one writer over a key table per record. Safe on any thread.
///
///     struct Lamp : Fixture {                  // Lamp.h, which includes only JsonRecord.h
///         int Watts = 40;
///         Json::Text Colour;
///         JSON_RECORD(Lamp);
///     };
///
///     JSON_KEYS(Lamp) {                        // Lamp.cpp
///         keys.AddAs<Json::Signed>("w", &Lamp::Watts); // a number says what it is
///         keys.Add("c", &Lamp::Colour);
///         keys.Inherit<Fixture>();             // the base's keys follow the record's own
///     }
///
/// Every key is written, in table order. Reading skips unknown keys, keeps the defaults of absent ones (unless the
/// field's form says that it must be there, or what an absent one holds), and throws a FormatError for malformed text
/// or a value of the wrong kind, which OutsideForms.h refuses as it refuses a value outside the rule; in a document
/// from outside, a record's text past `Outside::MostBytesOfAText` is refused alike. `optional` and `shared_ptr` keep a
/// null; a plain string, vector, map or record reads it as a fresh one, and a plain number or bool refuses it.
namespace Korvalen::Json {

/// How a type is written and read. Specialise it to give another type a JSON form.
template <class T>
struct Form;

namespace Detail {
/// What a member holds at the bottom of its optionals, shared records, lists and maps, at any depth.
template <class T>
struct Held {
    using Type = T;
};
template <class T>
struct Held<std::optional<T>> : Held<T> {};
template <class T>
struct Held<std::shared_ptr<T>> : Held<std::remove_const_t<T>> {};
template <class T, class Allocator>
struct Held<std::vector<T, Allocator>> : Held<T> {};
template <class Map>
    requires std::same_as<typename Map::key_type, std::string> && requires { typename Map::mapped_type; }
struct Held<Map> : Held<typename Map::mapped_type> {};

/// Whether a member is a whole number, or holds them.
template <class T>
inline constexpr bool IsWholeNumber = std::signed_integral<typename Held<T>::Type>;

/// Whether a member is a number with a fraction, or holds them.
template <class T>
inline constexpr bool IsFraction = std::floating_point<typename Held<T>::Type>;

/// Whether a member is a number of either kind, or holds them: one that must say what it is where its key is added.
template <class T>
inline constexpr bool IsNumber = IsWholeNumber<T> || IsFraction<T>;

/// A form that says what the numbers that it reads are (`Signed`, or one of OutsideForms.h), where a list's
/// or a record's own form would read any number at all.
template <class MemberForm>
concept SaysWhatItsNumbersAre = MemberForm::SaysWhatItsNumbersAre;
} // namespace Detail

/// A signed whole number, which is never an amount: one that neither pays, gives, cools nor counts (a moment, an
/// index, a position, a version, a code, a player's own tally that the save bounds itself), read as its type's form, of
/// either sign. What pays or gives is an `Amount` (OutsideForms.h) however it is spent: a balance refuses a credit
/// below 0 whatever form read it.
template <class T>
struct Signed {
    static_assert(Detail::IsWholeNumber<T>, "Json::Signed is for a signed whole number");
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Writer& writer, const T& value) { Form<T>::Write(writer, value); }
    static T Read(const Value& value) { return Form<T>::Read(value); }
};

/// Puts a list's element, or a map's, on the reading path while it lives, so that a refusal within it names it.
struct ElementOnPath {
    explicit ElementOnPath(std::size_t index);
    /// The key must outlive it.
    explicit ElementOnPath(std::string_view key);
    ~ElementOnPath();
    ElementOnPath(const ElementOnPath&) = delete;
    ElementOnPath& operator=(const ElementOnPath&) = delete;
};

namespace Detail {
/// For a member whose object gave its name before, and which is on the reading path: in a document from outside it is
/// reported and gives true, for the reader to pass it over; elsewhere it is a bad field, or a FormatError.
bool PassOverRepeated(const Value& member);
/// Throws `error` again as a refusal of the list's element at `index`, or the map's member `key`.
[[noreturn]] void RefuseElement(std::size_t index, const Engine::FormatError& error);
[[noreturn]] void RefuseElement(std::string_view key, const Engine::FormatError& error);

/// How many of the entries of `list`, an array or object, are read: all of one of the game's own files, and no more
/// than its form's bound (`AtMost` of OutsideForms.h) or, in a document from outside, than
/// `Outside::MostEntriesOfAList`, past which its parse keeps none. A list read in part is told of once, with its path;
/// the rest is passed over unread. Each list's form asks before it reads an element, and takes the bound that its
/// `ListBound` set.
std::size_t EntriesToRead(const Value& list);

/// While it lives, the next list or map that asks `EntriesToRead` reads at most `most` of its entries.
class ListBound {
public:
    explicit ListBound(std::size_t most);
    ~ListBound();
    ListBound(const ListBound&) = delete;
    ListBound& operator=(const ListBound&) = delete;

private:
    std::optional<std::size_t> _outer;
};
} // namespace Detail

template <class T>
std::string Serialize(const T& value) {
    Writer writer;
    Form<T>::Write(writer, value);
    return writer.Text();
}

/// Ask for a `shared_ptr<Record>` or `optional<Record>` where the text may be `null`.
template <class T>
T Deserialize(std::string_view text) {
    return Form<T>::Read(Value::Parse(text));
}

/// While one lives on this thread, a record's field whose value is of the wrong kind keeps its default and is named
/// here, in place of failing the whole record. For data that is worth keeping in part, such as a save.
class FieldTolerance {
public:
    FieldTolerance();
    ~FieldTolerance();
    FieldTolerance(const FieldTolerance&) = delete;
    FieldTolerance& operator=(const FieldTolerance&) = delete;

    /// The keys of the fields that were left at their defaults, in the order met.
    const std::vector<std::string>& BadFields() const { return _badFields; }

    /// The innermost on this thread, or none.
    static FieldTolerance* Current();
    /// For a form that can mend a value in place of refusing it (a name, which its rule reads): under a tolerance it
    /// notes the field being read as a bad one and gives true, for the form to keep the mended value; elsewhere false,
    /// for the form to refuse it.
    static bool KeepMended();
    void Note(std::string_view key) { _badFields.emplace_back(key); }

private:
    FieldTolerance* _outer;
    std::vector<std::string> _badFields;
};

/// The keys of one record type, in the order in which they are written.
class KeyTableBase {
public:
    /// What the field under a key holds, at the bottom of its optionals, lists and maps.
    enum class Holding { Other, WholeNumbers, Fractions, Enumerators };
    /// What a field holds, and how its form writes it; it compares as its `Holding`.
    struct Held {
        Holding Kind = Holding::Other;
        /// Whether its form writes the field's number as a text of digits ("5"), as the older tree form kept every
        /// scalar (`Json::InText`): a walk that sends a number's edges sends them so.
        bool NumbersInText = false;
        /// Whether the field keeps a whole document as one text, which weighs what a document may rather than what a
        /// record's text may.
        bool WholeDocument = false;
        constexpr operator Holding() const { return Kind; }
    };
    struct Key {
        std::string_view Name;
        Held Holds;
    };
    /// Every key of the table, its own and inherited, in table order, with what its field holds: for a walk over
    /// every field of a record, such as a test that sends each number field the values at and past its rule.
    std::vector<Key> Keys() const;

    void Write(Writer& writer, const void* record) const;
    void Read(const Value& object, void* record) const;
    /// Whether the table has `key`, its own or inherited.
    bool Has(std::string_view key) const;
    /// Reads one member of an object into its field, as `Read` would, and gives false when the table lacks its key.
    bool ReadMember(const Value& member, void* record) const;
    /// Sets the field under `key` of `into` to what it holds in `from`, two records of this table, through its form;
    /// gives false when the table lacks the key.
    bool CopyField(std::string_view key, const void* from, void* into) const;
    /// Refuses a record that sends neither of two of its keys, each of which it may leave out alone: a ride sends a
    /// price or the videos that unlock it, and one that sent neither would read as free. Both are added first.
    void RequireEither(std::string_view first, std::string_view second);

protected:
    /// A need of the record's user (`KeyTable::Needs`), asked of a record once its keys have been read.
    struct Need {
        std::string_view Why;
        std::function<bool(const void*)> Holds;
    };
    void AddNeed(std::string_view why, std::function<bool(const void*)> holds);

    struct Entry {
        explicit Entry(std::string_view key) : Key(key) {}
        virtual ~Entry() = default;
        virtual bool IsWritten() const { return true; }
        /// Whether a record that lacks the key is refused.
        virtual bool IsRequired() const { return false; }
        /// Whether a record that lacks the key is refused where it is an entry or a list's element.
        virtual bool IsRequiredOfAnEntry() const { return false; }
        /// Whether a record that lacks the key takes the value that its form names for none sent (`SetAbsent`).
        virtual bool HasAbsentValue() const { return false; }
        virtual void SetAbsent(void*) const {}
        virtual Holding Holds() const { return Holding::Other; }
        virtual bool NumbersInText() const { return false; }
        virtual bool WholeDocument() const { return false; }
        virtual void Write(Writer& writer, const void* record) const = 0;
        virtual void Read(const Value& value, void* record) const = 0;
        std::string_view Key;
    };

    void Append(std::unique_ptr<Entry> entry);

private:
    void Lacks(std::string_view key) const;

    template <class>
    friend class KeyTable;

    std::vector<std::unique_ptr<Entry>> _entries;
    /// The pairs of entries, by index, of which a record sends at least one.
    std::vector<std::pair<std::size_t, std::size_t>> _eitherOf;
    std::vector<Need> _needs;
    /// Whether an entry does something where its key is absent, so that a read notes the keys that it meets.
    bool _watchesAbsentKeys = false;
};

template <class Record>
class KeyTable : public KeyTableBase {
public:
    static const KeyTable& Instance() {
        static const KeyTable table;
        return table;
    }

    /// The key must be a string literal. A number says what it is, so that none is read as the game's own by
    /// default: `AddAs<Json::Amount>` for one that pays, gives, cools or counts (OutsideForms.h), which a record
    /// without it is refused for, `AddAs<Json::Signed>` for a signed one that is none of these (a moment, an index,
    /// a version), and for one with a fraction `AddAs<Json::Share>`, `Json::Amount`, `Json::Within<...>::Interval`
    /// or `Json::Finite`. No form that reads any number at all
    /// (a list's own, `Refusing`) takes one, nor a list or map of them.
    template <class Member, class Owner>
        requires(!Detail::IsNumber<Member>)
    void Add(std::string_view key, Member Owner::* member) {
        AddAs<Form>(key, member);
    }

    /// For a member that does not have its type's usual form.
    template <template <class> class MemberForm, class Member, class Owner>
        requires(!Detail::IsNumber<Member> || Detail::SaysWhatItsNumbersAre<MemberForm<Member>>)
    void AddAs(std::string_view key, Member Owner::* member) {
        Append(std::make_unique<MemberEntry<Member, MemberForm<Member>>>(key, member));
    }

    /// A key that must hold a `T` when it is there, but is neither kept nor written.
    template <class T>
    void Ignore(std::string_view key) {
        Append(std::make_unique<IgnoredEntry<T>>(key));
    }

    template <class Base>
    void Inherit() {
        for (const auto& entry : KeyTable<Base>::Instance()._entries) {
            Append(std::make_unique<InheritedEntry<Base>>(*entry));
        }
        for (const Need& need : KeyTable<Base>::Instance()._needs) {
            AddNeed(need.Why, [&holds = need.Holds](const void* record) {
                return holds(static_cast<const Base*>(static_cast<const Record*>(record)));
            });
        }
    }

    /// What the code that uses the record needs of it beyond each field's own rule, stated beside its key table: a
    /// list as long as what indexes it, a price that is paid. A record that lacks it once its keys are read is refused
    /// as one holding a value outside the rule is, `why` saying what it lacks: the entry that holds it is passed over
    /// and reported, or the field that holds it keeps its default.
    ///
    ///     keys.Needs("a time to beat on each track", [](const Trial& trial) { return trial.Times.size() >= 3; });
    template <std::predicate<const Record&> Check>
    void Needs(std::string_view why, Check check) {
        AddNeed(why, [check](const void* record) { return check(*static_cast<const Record*>(record)); });
    }

private:
    KeyTable() { Record::DescribeJson(*this); }

    template <class T>
    struct IgnoredEntry final : Entry {
        using Entry::Entry;
        bool IsWritten() const override { return false; }
        void Write(Writer&, const void*) const override {}
        void Read(const Value& value, void*) const override { Form<T>::Read(value); }
    };

    template <class Member, class MemberForm>
    struct MemberEntry final : Entry {
        MemberEntry(std::string_view key, Member Record::* field) : Entry(key), Field(field) {}
        void Write(Writer& writer, const void* record) const override {
            MemberForm::Write(writer, static_cast<const Record*>(record)->*Field);
        }
        void Read(const Value& value, void* record) const override {
            static_cast<Record*>(record)->*Field = MemberForm::Read(value);
        }
        bool IsRequired() const override {
            if constexpr (requires { MemberForm::IsRequired; })
                return MemberForm::IsRequired;
            else
                return false;
        }
        bool IsRequiredOfAnEntry() const override {
            if constexpr (requires { MemberForm::IsRequiredOfAnEntry; })
                return MemberForm::IsRequiredOfAnEntry;
            else
                return false;
        }
        bool HasAbsentValue() const override {
            return requires { MemberForm::Absent(); };
        }
        void SetAbsent(void* record) const override {
            if constexpr (requires { MemberForm::Absent(); })
                static_cast<Record*>(record)->*Field = MemberForm::Absent();
        }
        Holding Holds() const override {
            using Held = typename Detail::Held<Member>::Type;
            if constexpr (Detail::IsWholeNumber<Member>)
                return Holding::WholeNumbers;
            else if constexpr (Detail::IsFraction<Member>)
                return Holding::Fractions;
            else if constexpr (std::is_enum_v<Held>)
                return Holding::Enumerators;
            else
                return Holding::Other;
        }
        bool NumbersInText() const override {
            if constexpr (requires { MemberForm::WritesNumbersAsTexts; })
                return MemberForm::WritesNumbersAsTexts;
            else
                return false;
        }
        bool WholeDocument() const override {
            if constexpr (requires { MemberForm::KeepsAWholeDocument; })
                return MemberForm::KeepsAWholeDocument;
            else
                return false;
        }
        Member Record::* Field;
    };

    template <class Base>
    struct InheritedEntry final : Entry {
        explicit InheritedEntry(const Entry& original) : Entry(original.Key), Original(original) {}
        bool IsWritten() const override { return Original.IsWritten(); }
        bool IsRequired() const override { return Original.IsRequired(); }
        bool IsRequiredOfAnEntry() const override { return Original.IsRequiredOfAnEntry(); }
        bool HasAbsentValue() const override { return Original.HasAbsentValue(); }
        void SetAbsent(void* record) const override {
            Original.SetAbsent(static_cast<Base*>(static_cast<Record*>(record)));
        }
        Holding Holds() const override { return Original.Holds(); }
        bool NumbersInText() const override { return Original.NumbersInText(); }
        bool WholeDocument() const override { return Original.WholeDocument(); }
        void Write(Writer& writer, const void* record) const override {
            Original.Write(writer, static_cast<const Base*>(static_cast<const Record*>(record)));
        }
        void Read(const Value& value, void* record) const override {
            Original.Read(value, static_cast<Base*>(static_cast<Record*>(record)));
        }
        const Entry& Original;
    };
};

template <class T>
concept KeyedRecord = requires { &T::DescribeJson; };

namespace Detail {
/// Whether a null where a list or map holds a `T` would read as an entry that nobody sent: a record of defaults or an
/// empty text. (In an optional a null is none, in a list an empty one, and a number's form refuses it.)
template <class T>
inline constexpr bool NullWouldBeAnEntry =
    KeyedRecord<T> || std::same_as<T, std::string> || std::same_as<T, Engine::OutsideText>;
template <class T>
inline constexpr bool NullWouldBeAnEntry<std::shared_ptr<T>> = true;

/// In a document from outside, refuses `element` where it is null, as an element of the wrong form is: no sender means
/// a null as an entry. Elsewhere nothing.
void RefuseNull(const Value& element);
/// For a list or map read as its own form, where a refused element refuses the whole: in a document from outside a
/// null element is reported and gives true, to be passed over alone, unless it lies within a value read whole
/// (`ReadWhole`), where it is refused.
bool PassOverNull(const Value& element);

/// While it lives, what is read is read whole or not at all, as `Json::RefusingWhole` reads it.
struct ReadWhole {
    ReadWhole();
    ~ReadWhole();
    ReadWhole(const ReadWhole&) = delete;
    ReadWhole& operator=(const ReadWhole&) = delete;
};
} // namespace Detail

template <KeyedRecord T>
struct Form<T> {
    static void Write(Writer& writer, const T& record) { KeyTable<T>::Instance().Write(writer, &record); }
    static T Read(const Value& value) {
        T record{};
        if (!value.IsNull()) KeyTable<T>::Instance().Read(value, &record);
        return record;
    }
};

template <>
struct Form<bool> {
    static void Write(Writer& writer, bool value) { writer.Bool(value); }
    static bool Read(const Value& value) { return value.AsBool(); }
};

template <std::signed_integral T>
struct Form<T> {
    static void Write(Writer& writer, T value) { writer.Integer(value); }
    static T Read(const Value& value) {
        return static_cast<T>(value.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

/// An enumerator is its number.
template <class T>
    requires std::is_enum_v<T>
struct Form<T> {
    static void Write(Writer& writer, T value) { writer.Integer(static_cast<std::int64_t>(value)); }
    static T Read(const Value& value) { return static_cast<T>(Form<std::underlying_type_t<T>>::Read(value)); }
};

template <>
struct Form<float> {
    static void Write(Writer& writer, float value) { writer.Float(value); }
    static float Read(const Value& value) { return value.AsFloat(); }
};

template <>
struct Form<double> {
    static void Write(Writer& writer, double value) { writer.Double(value); }
    static double Read(const Value& value) { return value.AsDouble(); }
};

namespace Detail {
/// Refuses `text` where it is a field of a record from outside, or lies within one, and holds more than
/// `Outside::MostBytesOfAText`: a text that the game keeps has a bound of sense. Elsewhere any text is taken.
void BoundText(const std::string& text);
} // namespace Detail

template <>
struct Form<std::string> {
    static void Write(Writer& writer, const std::string& value) { writer.String(value); }
    static std::string Read(const Value& value) {
        if (value.IsNull()) return std::string();
        const std::string& text = value.AsString();
        Detail::BoundText(text);
        return text;
    }
};

/// A text that the game draws only as letters.
template <>
struct Form<Engine::OutsideText> {
    static void Write(Writer& writer, const Engine::OutsideText& value) { writer.String(value.Written()); }
    static Engine::OutsideText Read(const Value& value) { return Engine::OutsideText(Form<std::string>::Read(value)); }
};

template <class T>
struct Form<std::optional<T>> {
    static void Write(Writer& writer, const std::optional<T>& value) {
        value ? Form<T>::Write(writer, *value) : writer.Null();
    }
    static std::optional<T> Read(const Value& value) {
        if (value.IsNull()) return std::nullopt;
        return Form<T>::Read(value);
    }
};

/// A shared record is filled where it lives, so it need not be movable.
template <class T>
struct Form<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;

    static void Write(Writer& writer, const std::shared_ptr<T>& value) {
        value ? KeyTable<Record>::Instance().Write(writer, value.get()) : writer.Null();
    }
    static std::shared_ptr<T> Read(const Value& value) {
        if (value.IsNull()) return nullptr;
        auto record = std::make_shared<Record>();
        KeyTable<Record>::Instance().Read(value, record.get());
        return record;
    }
};

template <class T>
struct Form<std::vector<T>> {
    static void Write(Writer& writer, const std::vector<T>& list) {
        writer.BeginArray();
        for (const T& element : list) Form<T>::Write(writer, element);
        writer.EndArray();
    }
    static std::vector<T> Read(const Value& value) {
        std::vector<T> list;
        if (value.IsNull()) return list;
        const std::vector<Value>& elements = value.Elements();
        const std::size_t read = Detail::EntriesToRead(value);
        list.reserve(read);
        for (std::size_t index = 0; index < read; ++index) {
            const Value& element = elements[index];
            const ElementOnPath step(index);
            try {
                if constexpr (Detail::NullWouldBeAnEntry<T>)
                    if (Detail::PassOverNull(element)) continue;
                list.push_back(Form<T>::Read(element));
            } catch (const Engine::FormatError& error) {
                Detail::RefuseElement(index, error);
            }
        }
        return list;
    }
};

/// Any map with string keys is an object, written in the map's own order.
template <class Map>
    requires std::same_as<typename Map::key_type, std::string> && requires { typename Map::mapped_type; }
struct Form<Map> {
    using Mapped = typename Map::mapped_type;

    static void Write(Writer& writer, const Map& map) {
        writer.BeginObject();
        for (const auto& [key, mapped] : map) {
            writer.Key(key);
            Form<Mapped>::Write(writer, mapped);
        }
        writer.EndObject();
    }
    static Map Read(const Value& value) {
        Map map;
        if (value.IsNull()) return map;
        const std::vector<Value>& members = value.Members();
        const std::size_t read = Detail::EntriesToRead(value);
        for (std::size_t at = 0; at < read; ++at) {
            const Value& member = members[at];
            const ElementOnPath step(member.Name());
            if (Detail::PassOverRepeated(member)) continue;
            try {
                member.CheckName();
                if constexpr (Detail::NullWouldBeAnEntry<Mapped>)
                    if (Detail::PassOverNull(member)) continue;
                map[member.Name()] = Form<Mapped>::Read(member);
            } catch (const Engine::FormatError& error) {
                Detail::RefuseElement(member.Name(), error);
            }
        }
        return map;
    }
};

} // namespace Korvalen::Json

#define JSON_KEYS(Record) void Record::DescribeJson(::Korvalen::Json::KeyTable<Record>& keys)
