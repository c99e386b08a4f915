#include "events/saved/StoredKeyShapes.h"

#include "backend/persistence/UserPrefs.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/DateTime.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/OutsideValues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <limits>

namespace Korvalen::Brisklane {
namespace {

using Enterprise::JSONNode;
using Enterprise::StoredKeys::Kind;

/// The keys, and the fields of stored records, whose value says which entry of an event the progress beside them
/// belongs to.
constexpr std::pair<std::string_view, std::string_view> EntryMarks[] = {
    {"FloorIsLavaManager.Hash", ""},
    {"CascadeOfferHash", ""},
    {"RouletteProgressionManager.CurrentConfigurationHash", ""},
    {"DoublerHashId", ""},
    {"ProgressionTokenEventCachedProgressionEventStartDate", ""},
    {"ExtractionMode.EventStartTime", ""},
    {"DiggingEventHashId", ""},
    {"TokenEventHashId", ""},
    {"SevenDaysSignInEventState", "id"},
    {"SevenDaysSignInEventState", "sT"},
};

/// The stamps of which any moment is one that the game could have written: a vault cracked long ago and left unopened,
/// a free vault ready since then, or a wait longer than the one that the server has since set, which the game cuts to
/// the new one; the game wall's last reward, taken long ago or by a clock set ahead. Far behind or ahead, they read as
/// the game would read its own.
constexpr std::string_view AnyMomentIsOfTheirForm[] = {"VaultManager.VaultCrackTimestamp",
                                                       "VaultManager.FreeVaultReceivedTimestamp",
                                                       "GameWallCellReward-last-reward-time"};

/// The store in which older versions kept their values, and the kinds that it begins each value with.
constexpr const char* OlderStore = "player-preferences";

std::string Repeated(const std::string& item, std::size_t times) {
    std::string list = "[";
    for (std::size_t i = 0; i < times; ++i) list += (i ? "," : "") + item;
    return list + "]";
}

/// The edges of a number, each as the store writes it, and the numbers that no whole number's key can hold as it
/// stands: 0 and -0, the largest double and those that are no number at all, the largest whole numbers of 32 and of 64
/// bits and one past each, and a fraction. Which of them are of the key's own form is the caller's to say.
std::vector<Shape> NumberEdges() {
    // 0 is a value that the game writes itself, and -0 reads as it.
    std::vector<Shape> edges = {{"zero", "0", true, "", Shape::Place::Store, std::nullopt, true},
                                {"minus zero", "-0", true, "", Shape::Place::Store, std::nullopt, true}};
    for (const auto& [name, value] : {std::pair("the largest double", std::numeric_limits<double>::max()),
                                      std::pair("no number at all", std::numeric_limits<double>::quiet_NaN()),
                                      std::pair("infinity", std::numeric_limits<double>::infinity())})
        edges.push_back({name, Engine::ToText(value)});
    const auto whole = [](auto value) { return std::to_string(value); };
    edges.push_back({"the largest of 32 bits", whole(std::numeric_limits<int32_t>::max()), true});
    edges.push_back({"one past 32 bits", whole(int64_t{std::numeric_limits<int32_t>::max()} + 1), true});
    edges.push_back({"the largest of 64 bits", whole(std::numeric_limits<int64_t>::max()), true});
    edges.push_back({"one past 64 bits", whole(uint64_t{std::numeric_limits<int64_t>::max()} + 1)});
    edges.push_back({"a fraction", "1.5"});
    return edges;
}

/// The texts that no value of any form is written as, and that a store still holds: empty, one of 600 KiB, one that
/// is no UTF-8, and one with a NUL inside.
std::vector<Shape> TextShapes(const std::string& held) {
    return {{"an empty text", "", false, "", Shape::Place::Store, std::nullopt, false, true},
            {"a text of 600 KiB", std::string(600 * 1024, '7')},
            {"no UTF-8", held + "\xC3\x28"},
            {"a NUL inside", held + std::string(1, '\0') + "7"}};
}

/// The member's name in another case: its first letter's case turned.
std::string OtherCase(std::string name) {
    const auto letter = std::ranges::find_if(name, [](unsigned char c) { return std::isalpha(c); });
    if (letter != name.end())
        *letter =
            char(std::isupper(static_cast<unsigned char>(*letter)) ? std::tolower(*letter) : std::toupper(*letter));
    return name;
}

/// A record written from its members, in order, where `JSONNode` keeps a name once.
std::string RecordOf(const std::vector<std::pair<std::string, std::string>>& members) {
    std::vector<std::string> written;
    for (const auto& [name, value] : members) written.push_back(fmt::format("{}:{}", JSONNode(name).ToString(), value));
    return fmt::format("{{{}}}", fmt::join(written, ","));
}

/// The wrong shapes of a stored record: another kind whole, empty, cut short, and each of its fields alone a negative
/// number, a text that is no number, a list, given twice (the first damaged) and in another case. A record keeps its
/// scalars as texts, as earlier versions wrote them, so that either scalar is of a field's form.
std::vector<Shape> FieldShapes(const std::string& held) {
    std::vector<Shape> shapes = {
        {"a number", "7"}, {"a list", "[]"}, {"empty", "{}"}, {"cut short", held.substr(0, held.size() / 2)}};
    JSONNode record;
    try {
        record = JSONNode::Parse(held);
    } catch (const std::exception&) {
        return shapes;
    }
    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& [field, value] : record.Members()) members.emplace_back(field, value.ToString());
    for (std::size_t at = 0; at < members.size(); ++at) {
        const std::string& field = members[at].first;
        for (const auto& [name, put] :
             {std::pair("negative", JSONNode(int64_t{-5})), std::pair("no number", JSONNode("plenty")),
              std::pair("a list", JSONNode::Parse("[1]"))}) {
            JSONNode damaged = JSONNode::Parse(held);
            damaged[field] = put;
            shapes.push_back({fmt::format("its \"{}\" {}", field, name), damaged.ToString(), !put.IsArray(), field});
        }
        std::vector<std::pair<std::string, std::string>> twice = members;
        twice.insert(twice.begin(), {field, JSONNode("plenty").ToString()});
        shapes.push_back({fmt::format("its \"{}\" given twice", field), RecordOf(twice), false, field});
        std::vector<std::pair<std::string, std::string>> renamed = members;
        renamed[at].first = OtherCase(field);
        if (renamed[at].first != field)
            shapes.push_back({fmt::format("its \"{}\" in another case", field), RecordOf(renamed), false, field});
    }
    return shapes;
}

/// The wrong shapes of a stored list: another kind, empty, ids that name nothing, an element twice, a null, an element
/// of another kind, one past the door's bound of every list that the save keeps, and cut short. The kinds that hold
/// fewer than 300 are past theirs at 300 ids.
std::vector<Shape> ListShapes(const std::string& held) {
    std::vector<Shape> shapes = {
        {"a number", "7"},
        {"an object", "{}"},
        {"empty", "[]", false, "", Shape::Place::Store, std::nullopt, false, true},
        {"unknown ids", R"(["unknown-id"])"},
        {"300 ids", Repeated(R"("unknown-id")", 300)},
        {"one past the bound of a list", Repeated(R"("unknown-id")", Enterprise::Outside::MostEntriesOfAList + 1)},
        {"cut short", held.substr(0, held.size() / 2)}};
    JSONNode list;
    try {
        list = JSONNode::Parse(held);
    } catch (const std::exception&) {
        return shapes;
    }
    const std::vector<JSONNode> items = list.Childs();
    const std::string inner = held.substr(1, held.size() - 2);
    const auto with = [&](const std::string& more) {
        return inner.empty() ? "[" + more + "]" : "[" + inner + "," + more + "]";
    };
    if (!items.empty()) shapes.push_back({"an element twice", with(items.front().ToString())});
    shapes.push_back({"a null", with("null")});
    // A list of texts gets a number, and any other a text that is no number.
    const bool ofTexts = !held.empty() && held.find('"') != std::string::npos;
    shapes.push_back({"an element of another kind", with(ofTexts ? "7" : R"("plenty")")});
    shapes.push_back({"an element that is a record", with("{}")});
    return shapes;
}

/// The value as the older store would hold it: a flag and a whole number of 32 bits as its kind of whole number, any
/// value as its kind of text. Which one a key was written as is the key's reader's to know, so each is given.
std::vector<Shape> OlderShapes(const std::string& held) {
    std::vector<Shape> shapes = {{"in the older store as a text", "string:" + held}};
    if (const std::optional<bool> flag = Engine::TryParseBool(held))
        shapes.push_back({"in the older store as a whole number", fmt::format("int:{}", *flag ? 1 : 0)});
    else if (const std::optional<int32_t> whole = Engine::TryParseInt(held))
        shapes.push_back({"in the older store as a whole number", fmt::format("int:{}", *whole)});
    for (Shape& shape : shapes) shape.Where = Shape::Place::OlderStore;
    return shapes;
}

/// Both copies of a value that keeps a second one, damaged each in another shape: each shape of damage once on either
/// side, beside the next one.
std::vector<Shape> BothCopies(const std::string& key) {
    if (key.starts_with(Enterprise::StoredKeys::CopyPrefix())) return {};
    const Kind kind = Enterprise::StoredKeys::KindOf(key);
    if (kind != Kind::Bought && kind != Kind::PaidList && kind != Kind::EntryMark) return {};
    std::vector<Shape> shapes;
    const std::vector<std::pair<std::string, std::optional<std::string>>> damage = {{"gone", std::nullopt},
                                                                                    {"a number", "7"},
                                                                                    {"no value", "plenty"},
                                                                                    {"an object", "{}"},
                                                                                    {"a list of lists", "[[]]"}};
    for (std::size_t at = 0; at < damage.size(); ++at) {
        const auto& [name, text] = damage[at];
        const auto& [copyName, copyText] = damage[(at + 1) % damage.size()];
        shapes.push_back(
            {fmt::format("{} and its copy {}", name, copyName), text, false, "", Shape::Place::Store, copyText});
    }
    return shapes;
}

} // namespace

std::vector<Shape> ShapesOf(const std::string& key, const std::optional<std::string>& held) {
    const std::string farAhead = std::to_string(DateTime(9999, 12, 31, 0, 0, 0, DateTimeKind::Utc).ToBinary());
    const std::string farBehind = std::to_string(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToBinary());
    std::vector<Shape> shapes;
    const auto add = [&](const std::vector<Shape>& more) { shapes.insert(shapes.end(), more.begin(), more.end()); };
    if (!held) {
        add({{"no number", "plenty"}, {"a list of a number", "[1]"}, {"an object", "{}"}});
        return shapes;
    }
    shapes.push_back({"gone", std::nullopt, true});
    const std::optional<int64_t> whole = Engine::TryParseLong(*held);
    if (Engine::TryParseBool(*held)) {
        add({{"a number", "7"}, {"no flag", "plenty"}});
    } else if (whole && (*whole >= (int64_t{1} << 61) || *whole <= -(int64_t{1} << 61))) {
        add({{"far ahead", farAhead, true},
             {"far behind", farBehind, true},
             {"negative", "-5"},
             {"no date", "plenty"},
             {"a list", "[1]"}});
        add(NumberEdges());
    } else if (whole && *whole >= 100'000'000'000 && *whole <= 100'000'000'000'000) {
        add({{"far ahead", "253402300799000", true},
             {"far behind", "946684800000", true},
             {"negative", "-5", true},
             {"no date", "plenty"},
             {"a list", "{}"}});
        add(NumberEdges());
    } else if (whole) {
        add({{"negative", "-5", true}, {"lowest", "-2147483648", true}, {"no number", "plenty"}, {"a list", "[1]"}});
        add(NumberEdges());
    } else if (held->starts_with("[")) {
        add(ListShapes(*held));
    } else if (held->starts_with("{")) {
        add(FieldShapes(*held));
    } else {
        add({{"an object", R"({"a": -5})"}, {"an unknown id", "unknown-id"}});
    }
    if (std::ranges::count(AnyMomentIsOfTheirForm, key) > 0)
        for (Shape& shape : shapes) shape.AsWritten = shape.AsWritten || shape.Name.starts_with("far ");
    // A number, a flag or a date is a text too, but one that its reader parses as a whole: a text that is no number
    // reads as "no number" does, but for an empty one, which a reader may take for none (the store's row of an empty
    // blob reads so under any key). A text, a list and a record are read as texts, each in its own way.
    if (!whole && !Engine::TryParseBool(*held))
        add(TextShapes(*held));
    else
        add({TextShapes(*held).front()});
    add(OlderShapes(*held));
    add(BothCopies(key));
    return shapes;
}

void Put(const std::string& key, const Shape& shape) {
    auto& preferences = Enterprise::UserPrefs::Preferences();
    // The save holds nothing in the older store but what a shape put there.
    Engine::KeyValueStore(OlderStore).Clear();
    if (shape.Where == Shape::Place::OlderStore) {
        preferences.Remove(key);
        Engine::KeyValueStore(OlderStore).Set(key, *shape.Text);
    } else if (shape.Text) {
        preferences.Set(key, *shape.Text);
    } else {
        preferences.Remove(key);
    }
    if (shape.Copy) {
        const std::string copy = std::string(Enterprise::StoredKeys::CopyPrefix()) + key;
        if (*shape.Copy)
            preferences.Set(copy, **shape.Copy);
        else
            preferences.Remove(copy);
    }
}

bool MarksAnotherEntry(const std::string& key, const Shape& shape) {
    if (std::ranges::count(EntryMarks, std::pair<std::string_view, std::string_view>(key, shape.Field)) == 0)
        return false;
    // A mark kept twice names the running entry in the copy left whole, however the other reads: only both copies
    // damaged leave the game nothing to tell another entry's mark by.
    if (Enterprise::StoredKeys::KindOf(key) == Kind::EntryMark) return shape.Copy.has_value();
    return shape.OfItsForm;
}

} // namespace Korvalen::Brisklane
