#include "foundation/json/JsonSerializer.h"

#include "engine/core/Cast.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Json {
namespace {

thread_local FieldTolerance* InnermostTolerance = nullptr;
thread_local OutsideDocument* InnermostDocument = nullptr;
/// How many `Refusing` entries are being read, one within another: a refusal inside one is that entry's.
thread_local std::size_t OpenEntries = 0;
/// How many fields of records are being read, one within another.
thread_local std::size_t OpenFields = 0;

/// Counts a record's field as being read while it lives.
struct InField {
    InField() { ++OpenFields; }
    ~InField() { --OpenFields; }
    InField(const InField&) = delete;
    InField& operator=(const InField&) = delete;
};

/// How many values read whole or not at all (`RefusingWhole`) are being read, one within another.
thread_local std::size_t WholeValues = 0;

/// The bound that the next list to be read takes, set by its form's `ListBound`.
thread_local std::optional<std::size_t> PendingListBound;

/// The keys, or for a list's element its index, from the text's root to what is being read.
struct Step {
    std::string_view Key;
    std::optional<std::size_t> Index;
};
thread_local std::vector<Step> ReadingSteps;

/// Keeps a step on the path while it lives.
struct OnPath {
    explicit OnPath(Step step) { ReadingSteps.push_back(step); }
    ~OnPath() { ReadingSteps.pop_back(); }
    OnPath(const OnPath&) = delete;
    OnPath& operator=(const OnPath&) = delete;
};

/// Whether the record being read is an entry, or lies within one or within a list: what it lacks, it lacks alone.
bool IsWithinAnEntry() {
    return OpenEntries > 0 ||
           std::ranges::any_of(ReadingSteps, [](const Step& step) { return step.Index.has_value(); });
}

} // namespace

FieldTolerance::FieldTolerance() : _outer(std::exchange(InnermostTolerance, this)) {}

FieldTolerance::~FieldTolerance() {
    InnermostTolerance = _outer;
}

FieldTolerance* FieldTolerance::Current() {
    return InnermostTolerance;
}

bool FieldTolerance::KeepMended() {
    // The field is the innermost key on the path, as `Fail` names one that keeps its default.
    const auto field = std::ranges::find_if(ReadingSteps.rbegin(), ReadingSteps.rend(),
                                            [](const Step& step) { return !step.Key.empty(); });
    if (!InnermostTolerance || field == ReadingSteps.rend()) return false;
    InnermostTolerance->Note(field->Key);
    return true;
}

void KeyTableBase::Append(std::unique_ptr<Entry> entry) {
    if (std::ranges::any_of(_entries, [&](const auto& other) { return other->Key == entry->Key; })) {
        throw Engine::InvalidOperationError("The JSON key \"{}\" appears twice in one record", entry->Key);
    }
    _watchesAbsentKeys =
        _watchesAbsentKeys || entry->IsRequired() || entry->IsRequiredOfAnEntry() || entry->HasAbsentValue();
    _entries.push_back(std::move(entry));
}

void KeyTableBase::Write(Writer& writer, const void* record) const {
    writer.BeginObject();
    for (const auto& entry : _entries) {
        if (!entry->IsWritten()) continue;
        writer.Key(entry->Key);
        entry->Write(writer, record);
    }
    writer.EndObject();
}

namespace {

/// What becomes of a field that cannot be read: `error` says why, and the field's key is the last on the path.
void Fail(std::string_view key, const Engine::FormatError& error) {
    // The field is assigned only once its value has been read whole, so a failure leaves its default.
    if (FieldTolerance* const tolerance = FieldTolerance::Current()) {
        tolerance->Note(key);
        return;
    }
    // Outside every entry of a document from outside, the field is tuning that has a default.
    if (OpenEntries == 0 && InnermostDocument) {
        Enterprise::Outside::Refuse(fmt::format("The value {}", ReadingPath()), error);
        return;
    }
    // Any value that its form cannot take is refused, for the entry that holds it to drop.
    const auto* refused = Engine::CastTo<const Enterprise::Outside::RefusedError>(&error);
    throw refused ? refused->Within(key) : Enterprise::Outside::RefusedError("{}", error.what()).Within(key);
}

} // namespace

void KeyTableBase::Read(const Value& object, void* record) const {
    std::vector<bool> met(_watchesAbsentKeys ? _entries.size() : 0);
    for (const Value& member : object.Members()) {
        const auto entry = std::ranges::find_if(_entries, [&](const auto& each) { return member.HasKey(each->Key); });
        if (entry == _entries.end()) continue;
        const std::string_view key = (*entry)->Key;
        if (_watchesAbsentKeys) met[entry - _entries.begin()] = true;
        // A refusal names the keys that lead to the value refused, so that its report says where it was.
        const OnPath step({.Key = key});
        if (Detail::PassOverRepeated(member)) continue;
        try {
            const InField field;
            (*entry)->Read(member, record);
        } catch (const Engine::FormatError& error) {
            Fail(key, error);
        }
    }
    for (std::size_t i = 0; i < met.size(); ++i) {
        if (met[i]) continue;
        _entries[i]->SetAbsent(record);
        if (_entries[i]->IsRequired() || (_entries[i]->IsRequiredOfAnEntry() && IsWithinAnEntry()))
            Lacks(_entries[i]->Key);
    }
    for (const auto& [first, second] : _eitherOf) {
        if (met[first] || met[second]) continue;
        const std::string_view key = _entries[first]->Key;
        const OnPath step({.Key = key});
        Fail(key, Enterprise::Outside::RefusedError("neither \"{}\" nor \"{}\" was sent", key, _entries[second]->Key));
    }
    // A record that its user cannot serve with is refused whole, where its field or entry is, never kept in part.
    for (const Need& need : _needs)
        if (!need.Holds(record)) throw Enterprise::Outside::RefusedError("the record lacks {}", need.Why);
}

void KeyTableBase::AddNeed(std::string_view why, std::function<bool(const void*)> holds) {
    _needs.push_back({why, std::move(holds)});
}

void KeyTableBase::RequireEither(std::string_view first, std::string_view second) {
    const auto indexOf = [this](std::string_view key) {
        const auto entry = std::ranges::find_if(_entries, [&](const auto& each) { return each->Key == key; });
        if (entry == _entries.end())
            throw Engine::InvalidOperationError("The JSON key \"{}\" is not in the record", key);
        return static_cast<std::size_t>(entry - _entries.begin());
    };
    _eitherOf.emplace_back(indexOf(first), indexOf(second));
    _watchesAbsentKeys = true;
}

std::vector<KeyTableBase::Key> KeyTableBase::Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : _entries)
        keys.push_back({entry->Key, {entry->Holds(), entry->NumbersInText(), entry->WholeDocument()}});
    return keys;
}

bool KeyTableBase::Has(std::string_view key) const {
    return std::ranges::any_of(_entries, [&](const auto& entry) { return entry->Key == key; });
}

bool KeyTableBase::ReadMember(const Value& member, void* record) const {
    const auto entry = std::ranges::find_if(_entries, [&](const auto& each) { return member.HasKey(each->Key); });
    if (entry == _entries.end()) return false;
    if (Detail::PassOverRepeated(member)) return true;
    try {
        const InField field;
        (*entry)->Read(member, record);
    } catch (const Engine::FormatError& error) {
        Fail((*entry)->Key, error);
    }
    return true;
}

bool KeyTableBase::CopyField(std::string_view key, const void* from, void* into) const {
    const auto entry = std::ranges::find_if(_entries, [&](const auto& each) { return each->Key == key; });
    if (entry == _entries.end()) return false;
    Writer writer;
    (*entry)->Write(writer, from);
    (*entry)->Read(Value::Parse(writer.Text()), into);
    return true;
}

void KeyTableBase::Lacks(std::string_view key) const {
    const OnPath step({.Key = key});
    Fail(key, Enterprise::Outside::RefusedError("the key is missing"));
}

OutsideDocument::OutsideDocument(std::string_view what)
    : _what(what), _outer(std::exchange(InnermostDocument, this)), _reports(what) {}

OutsideDocument::~OutsideDocument() {
    InnermostDocument = _outer;
}

namespace Detail {

std::int64_t AmountOf(const Value& value, std::string_view what) {
    const int amount = Enterprise::Outside::Amount(Form<std::int64_t>::Read(value), what);
    // A sign says that the writer meant something other than an amount, even where it changes nothing ("-0").
    if (value.AsScalarText().starts_with('-'))
        throw Enterprise::Outside::RefusedError("expected {}, not {}", what, value.AsScalarText());
    return amount;
}

double HeldFraction(double read, const Value& value, FractionRule rule, const Enterprise::Outside::Bounds* bounds) {
    namespace Outside = Enterprise::Outside;
    constexpr double Largest = std::numeric_limits<double>::max();
    static constexpr Outside::Bounds Interval{0, Outside::Cap, false, "an interval"};
    static constexpr Outside::Bounds Finite{-Largest, Largest, true, "a finite number"};
    if (!bounds) {
        switch (rule) {
        case FractionRule::Share: bounds = &Outside::ShareBounds; break;
        case FractionRule::Amount: bounds = &Outside::AmountBounds; break;
        case FractionRule::Interval: bounds = &Interval; break;
        case FractionRule::Finite: bounds = &Finite; break;
        }
    }
    return Outside::Fraction(read, value.AsScalarText(), *bounds);
}

InEntry::InEntry() {
    ++OpenEntries;
}

InEntry::~InEntry() {
    --OpenEntries;
}

} // namespace Detail

std::string ReadingPath() {
    // A key is written as a C++ literal would be, so that one from outside cannot break the report's line or quotes,
    // and cut short as a value is, so that a key of a megabyte makes no report of one.
    constexpr std::size_t Shown = 40;
    std::string path;
    for (const auto& [key, index] : ReadingSteps) {
        if (index) {
            path += fmt::format("[{}]", *index);
            continue;
        }
        path += fmt::format("{}{:?}{}", path.empty() ? "" : ".", key.substr(0, Shown), key.size() > Shown ? "..." : "");
    }
    return path;
}

namespace Detail {

bool PassOverRepeated(const Value& member) {
    if (!member.IsRepeated()) return false;
    const Enterprise::Outside::RefusedError repeated("the key appears twice in its object");
    // A key written twice is no value of the wrong form: it costs no entry, and the first is read.
    if (InnermostDocument) {
        Enterprise::Outside::Refuse(fmt::format("The value {}", ReadingPath()), repeated);
        return true;
    }
    Fail(member.Name(), repeated);
    return true;
}

void RefuseNull(const Value& element) {
    if (element.IsNull() && InnermostDocument) throw Enterprise::Outside::RefusedError("expected an entry, not null");
}

bool PassOverNull(const Value& element) {
    if (!element.IsNull() || !InnermostDocument) return false;
    // Within a value read whole, dropping one element would move the others.
    if (WholeValues > 0) RefuseNull(element);
    Enterprise::Outside::Refuse(fmt::format("The entry {}", ReadingPath()),
                                Enterprise::Outside::RefusedError("expected an entry, not null"));
    return true;
}

ReadWhole::ReadWhole() {
    ++WholeValues;
}

ReadWhole::~ReadWhole() {
    --WholeValues;
}

void BoundText(const std::string& text) {
    // A document's own list or map of texts (the stored preferences, which hold whole documents) is no record's field.
    if (!InnermostDocument || OpenFields == 0 || text.size() <= Enterprise::Outside::MostBytesOfAText) return;
    throw Enterprise::Outside::RefusedError("expected a text of at most {} bytes, not one of {}",
                                            Enterprise::Outside::MostBytesOfAText, text.size());
}

std::size_t EntriesToRead(const Value& list) {
    const std::size_t kept = list.IsObject() ? list.Members().size() : list.Elements().size();
    const std::size_t held = std::max(kept, list.Written());
    std::size_t most = std::exchange(PendingListBound, std::nullopt).value_or(held);
    if (InnermostDocument) most = std::min(most, Enterprise::Outside::MostEntriesOfAList);
    if (held <= most) return kept;
    const std::string path = ReadingPath();
    Engine::Log::Warning(fmt::format("{} lists {} entries{}{}, and only the first {} are read",
                                     InnermostDocument ? InnermostDocument->What() : "A file of the game's own", held,
                                     path.empty() ? "" : " at ", path, most));
    return std::min(most, kept);
}

ListBound::ListBound(std::size_t most) : _outer(std::exchange(PendingListBound, most)) {}

ListBound::~ListBound() {
    PendingListBound = _outer;
}

void RefuseElement(std::size_t index, const Engine::FormatError& error) {
    const auto* refused = Engine::CastTo<const Enterprise::Outside::RefusedError>(&error);
    throw refused ? refused->AtIndex(index) : Enterprise::Outside::RefusedError("{}", error.what()).AtIndex(index);
}

void RefuseElement(std::string_view key, const Engine::FormatError& error) {
    const auto* refused = Engine::CastTo<const Enterprise::Outside::RefusedError>(&error);
    throw refused ? refused->Within(key) : Enterprise::Outside::RefusedError("{}", error.what()).Within(key);
}

} // namespace Detail

ElementOnPath::ElementOnPath(std::size_t index) {
    ReadingSteps.push_back({.Index = index});
}

ElementOnPath::ElementOnPath(std::string_view key) {
    ReadingSteps.push_back({.Key = key});
}

ElementOnPath::~ElementOnPath() {
    ReadingSteps.pop_back();
}

} // namespace Korvalen::Json
