#pragma once

#include "support/RecordSamples.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

/// Every shape in which a list of records from outside can come damaged, made from the record's own keys and its
/// sample, for the tests that play what reads the list where the game uses it: the list emptied, cut to one, missing
/// each entry, with each entry twice, with a hole, with the sample (whose ids the game does not know), each entry with
/// each of its ids unknown, each number of each entry at its edges, and each list inside an entry in the shapes of a
/// list, or null; or a record alone with each of its fields so. A field added to the record joins the shapes unasked.
namespace Korvalen::Brisklane::Config {

struct ListShape {
    std::string Name;
    /// The list as JSON.
    std::string Text;
};

/// Where a test writes the shapes that it plays, for the playtest that serves them to the screens: the file that
/// BRISKLANE_TABLE_SHAPES names, added to, a line each (the section, the shape's name and its text, apart by tabs);
/// nothing where the variable names none.
class PlayedShapes {
public:
    PlayedShapes() {
        if (const char* path = std::getenv("BRISKLANE_TABLE_SHAPES")) _file.open(path, std::ios::app);
    }
    void Write(std::string_view section, const ListShape& shape) {
        if (_file.is_open()) _file << section << '\t' << shape.Name << '\t' << shape.Text << '\n';
    }
    /// Whether every line reached the file, or none was asked for.
    bool Written() { return !_file.is_open() || static_cast<bool>(_file.flush()); }

private:
    std::ofstream _file;
};

/// A number at an edge of what a field may hold, or past it; none for the key left out.
struct NumberEdge {
    const char* Name;
    std::optional<std::string_view> Json;
};

inline constexpr NumberEdge NumberEdges[] = {
    {"0", "0"},
    {"-1", "-1"},
    {"1", "1"},
    {"0.5", "0.5"},
    {"1e-300", "1e-300"},
    {"the cap", "1000000000"},
    {"past the cap", "1000000001"},
    {"2^31", "2147483648"},
    {"1e300", "1e300"},
    {"a number in a text", R"("5")"},
    {"null", "null"},
    {"left out", std::nullopt},
};

namespace TableShapesDetail {

/// The sample of the record named `record`, whichever list of samples holds it.
inline const WireSample& SampleOf(const std::string& record) {
    for (const WireSample& sample : WireSamples)
        if (sample.Record == record) return sample;
    for (const WireSample& sample : OutsideRecordSamples())
        if (sample.Record == record) return sample;
    throw std::logic_error("no sample of " + record);
}

/// The sample whose text is `text`, if one is.
inline const WireSample* SampleWritten(std::string_view text) {
    for (const WireSample& sample : WireSamples)
        if (sample.Text == text) return &sample;
    for (const WireSample& sample : OutsideRecordSamples())
        if (sample.Text == text) return &sample;
    return nullptr;
}

/// The end of the JSON value that starts at `at`.
inline std::size_t ValueEnd(std::string_view text, std::size_t at) {
    if (text[at] == '"') {
        for (std::size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return text.size();
    }
    if (text[at] == '[' || text[at] == '{') {
        int depth = 0;
        bool quoted = false;
        for (std::size_t i = at; i < text.size(); ++i) {
            if (quoted) {
                if (text[i] == '\\') ++i;
                if (text[i] == '"') quoted = false;
                continue;
            }
            if (text[i] == '"') quoted = true;
            depth += text[i] == '[' || text[i] == '{' ? 1 : text[i] == ']' || text[i] == '}' ? -1 : 0;
            if (depth == 0) return i + 1;
        }
        return text.size();
    }
    return text.find_first_of(",}]", at);
}

/// Where the value of the top-level `key` of the object `entry` lies, as its start and end; none where it is not sent.
inline std::optional<std::pair<std::size_t, std::size_t>> ValueOf(std::string_view entry, std::string_view key) {
    const std::string named = fmt::format("\"{}\"", key);
    int depth = 0;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char c = entry[i];
        if (c == '"') {
            const std::size_t end = ValueEnd(entry, i);
            if (depth == 1 && entry.substr(i, end - i) == named) {
                std::size_t at = entry.find(':', end) + 1;
                while (entry[at] == ' ') ++at;
                return std::pair(at, ValueEnd(entry, at));
            }
            i = end - 1;
            continue;
        }
        depth += c == '{' || c == '[' ? 1 : c == '}' || c == ']' ? -1 : 0;
    }
    return std::nullopt;
}

/// `entry` with the value of `key` replaced, or the key and its comma gone for none.
inline std::string WithValue(const std::string& entry, std::string_view key, std::optional<std::string_view> value) {
    const auto at = ValueOf(entry, key);
    if (value) return std::string(entry).replace(at->first, at->second - at->first, *value);
    const std::size_t keyAt = entry.rfind(fmt::format("\"{}\"", key), at->first);
    std::string left = std::string(entry).erase(keyAt, at->second - keyAt);
    // The comma on one side of what went.
    return std::regex_replace(std::regex_replace(left, std::regex(R"(\{\s*,\s*)"), "{"), std::regex(R"(,\s*(,|\}))"),
                              "$1");
}

inline std::string ListOf(const std::vector<std::string>& entries) {
    return fmt::format("[{}]", fmt::join(entries, ", "));
}

inline void AddShapes(std::vector<ListShape>& shapes, const std::string& where, const std::vector<std::string>& sound,
                      const WireSample& sample,
                      const std::function<std::string(const std::vector<std::string>&)>& within);

/// The shapes of the record `entry`, of the sample's keys, each field changed alone: each number at its edges, each id
/// unknown, and each list inside it in the shapes of a list; named after `where` and `prefix`, its place.
inline void AddFieldShapes(std::vector<ListShape>& shapes, const std::string& where, const std::string& prefix,
                           const std::string& entry, const WireSample& sample,
                           const std::function<std::string(const std::string&)>& within) {
    for (const auto& [key, holds] : sample.Keys()) {
        const auto at = ValueOf(entry, key);
        if (!at) continue;
        const std::string value = entry.substr(at->first, at->second - at->first);
        const std::string field = fmt::format("{} {}\"{}\"", where, prefix, key);
        const auto add = [&](const std::string& name, std::optional<std::string_view> changed) {
            shapes.push_back({fmt::format("{} {}", field, name), within(WithValue(entry, key, changed))});
        };
        if (holds == Json::KeyTableBase::Holding::WholeNumbers || holds == Json::KeyTableBase::Holding::Fractions) {
            for (const NumberEdge& edge : NumberEdges) add(fmt::format("as {}", edge.Name), edge.Json);
        } else if (value.starts_with('"')) {
            add("unknown", R"("x-unknown")");
        } else if (value.starts_with('[')) {
            // A list inside the entry, of the records that the sample's own list holds: its shapes too, made from the
            // sample of those records where one is written as the sample's element.
            const auto sampleAt = ValueOf(sample.Text, key);
            if (!sampleAt) continue;
            const std::string sampleList = sample.Text.substr(sampleAt->first, sampleAt->second - sampleAt->first);
            const std::string innerStranger = sampleList.substr(1, sampleList.size() - 2);
            const WireSample* innerSample = SampleWritten(innerStranger);
            if (!innerSample) continue;
            std::vector<std::string> inner;
            for (std::size_t i = 1; i + 1 < value.size();) {
                while (value[i] == ' ' || value[i] == ',' || value[i] == '\n') ++i;
                if (i + 1 >= value.size()) break;
                const std::size_t end = ValueEnd(value, i);
                inner.push_back(value.substr(i, end - i));
                i = end;
            }
            AddShapes(shapes, field, inner, *innerSample, [&](const std::vector<std::string>& entries) {
                return within(WithValue(entry, key, ListOf(entries)));
            });
            add("null", "null");
        }
    }
}

/// The shapes of the list `sound`, whose entries are records of the sample's keys, and of each of its entries; each
/// named after `where`.
inline void AddShapes(std::vector<ListShape>& shapes, const std::string& where, const std::vector<std::string>& sound,
                      const WireSample& sample,
                      const std::function<std::string(const std::vector<std::string>&)>& within) {
    const auto add = [&](const std::string& name, const std::vector<std::string>& entries) {
        shapes.push_back({fmt::format("{} {}", where, name), within(entries)});
    };
    add("emptied", {});
    if (!sound.empty()) add("cut to one", {sound.front()});
    for (std::size_t index = 0; index < sound.size(); ++index) {
        std::vector<std::string> missing = sound;
        missing.erase(missing.begin() + static_cast<std::ptrdiff_t>(index));
        add(fmt::format("missing [{}]", index), missing);
        std::vector<std::string> twice = sound;
        twice.push_back(sound[index]);
        add(fmt::format("with [{}] twice", index), twice);
    }
    std::vector<std::string> holed = sound;
    holed.insert(holed.begin() + (sound.empty() ? 0 : 1), "null");
    add("with a hole", holed);
    std::vector<std::string> stranger = sound;
    // The sample names what the game does not know.
    stranger.insert(stranger.begin(), sample.Text);
    add("with an entry that the game does not know", stranger);

    for (std::size_t index = 0; index < sound.size(); ++index) {
        AddFieldShapes(shapes, where, fmt::format("[{}].", index), sound[index], sample,
                       [&](const std::string& changed) {
                           std::vector<std::string> entries = sound;
                           entries[index] = changed;
                           return within(entries);
                       });
    }
}

} // namespace TableShapesDetail

/// Every shape of the list `sound` of `Record`s, each written as an object: see above.
template <class Record>
std::vector<ListShape> ListShapes(const std::vector<std::string>& sound) {
    std::vector<ListShape> shapes;
    const WireSample& sample = TableShapesDetail::SampleOf(Engine::ClassName(typeid(Record)));
    TableShapesDetail::AddShapes(shapes, "the list", sound, sample, TableShapesDetail::ListOf);
    return shapes;
}

/// Every shape of the record `sound`, a `Record` written as an object, each of its fields changed alone: see above.
template <class Record>
std::vector<ListShape> RecordShapes(const std::string& sound) {
    std::vector<ListShape> shapes;
    const WireSample& sample = TableShapesDetail::SampleOf(Engine::ClassName(typeid(Record)));
    TableShapesDetail::AddFieldShapes(shapes, "the record", "", sound, sample,
                                      [](const std::string& changed) { return changed; });
    return shapes;
}

} // namespace Korvalen::Brisklane::Config
