#include "support/RecordSamples.h"

#include "engine/core/Error.h"
#include "support/EngineTest.h"
#include "support/ReportLog.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace Korvalen::Brisklane::Config {
namespace {

using Shape = Json::NeedOfKeys::Shape;

/// Where a value lies in a sample's text, from its first byte to one past its last.
struct Span {
    std::size_t Begin = 0, End = 0;
};

/// The spans of the values directly inside the object or list that opens at `open`, with the key of each member of an
/// object; the samples are written without spaces.
std::vector<std::pair<std::string, Span>> ValuesWithin(const std::string& text, std::size_t open) {
    std::vector<std::pair<std::string, Span>> values;
    const bool isObject = text[open] == '{';
    std::size_t at = open + 1;
    while (at < text.size() && text[at] != '}' && text[at] != ']') {
        std::string key;
        if (isObject) {
            const std::size_t close = text.find('"', at + 1);
            key = text.substr(at + 1, close - at - 1);
            at = close + 2; // past the quote and the colon
        }
        const std::size_t begin = at;
        int depth = 0;
        bool quoted = false;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (quoted) {
                if (c == '\\')
                    ++at;
                else if (c == '"')
                    quoted = false;
            } else if (c == '"') {
                quoted = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth-- == 0) break;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        values.push_back({key, {begin, at}});
        if (at < text.size() && text[at] == ',') ++at;
    }
    return values;
}

std::optional<Span> MemberOf(const std::string& text, std::string_view key) {
    for (const auto& [name, span] : ValuesWithin(text, 0))
        if (name == key) return span;
    return std::nullopt;
}

std::string Replaced(std::string text, Span span, std::string_view with) {
    return text.replace(span.Begin, span.End - span.Begin, with);
}

/// The number that a sample writes, and that number moved by `by`, written as the sample writes numbers.
std::optional<std::string> Moved(std::string_view written, long long by) {
    long long whole = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), whole);
    if (error == std::errc() && end == written.data() + written.size()) return std::to_string(whole + by);
    double fraction = 0;
    const auto [fractionEnd, fractionError] =
        std::from_chars(written.data(), written.data() + written.size(), fraction);
    if (fractionError != std::errc() || fractionEnd != written.data() + written.size()) return std::nullopt;
    return fmt::format("{}", fraction + static_cast<double>(by));
}

/// A text of the record that lacks the need, and what it is.
struct Lacking {
    std::string What;
    std::string Text;
};

/// The records that lack `need`, written from `sample` by what the need's keys say: the earlier moved onto the later
/// and past it, the list cut to one entry fewer than it needs and emptied, the first entry written again after the
/// last.
std::vector<Lacking> LackingOf(const std::string& sample, const Json::NeedOfKeys& need) {
    const std::optional<Span> first = MemberOf(sample, need.First);
    const std::optional<Span> second = need.Second.empty() ? std::nullopt : MemberOf(sample, need.Second);
    if (!first || (!need.Second.empty() && !second)) return {};
    const auto text = [&](Span span) { return sample.substr(span.Begin, span.End - span.Begin); };
    std::vector<Lacking> lacking;
    switch (need.Is) {
    case Shape::Before:
        if (const auto same = Moved(text(*second), 0))
            lacking.push_back(
                {fmt::format("\"{}\" equal to \"{}\"", need.First, need.Second), Replaced(sample, *first, *same)});
        [[fallthrough]];
    case Shape::NoMoreThan:
        if (const auto past = Moved(text(*second), 1))
            lacking.push_back(
                {fmt::format("\"{}\" past \"{}\"", need.First, need.Second), Replaced(sample, *first, *past)});
        break;
    case Shape::Entries: {
        if (sample[first->Begin] != '[') return {};
        const auto entries = ValuesWithin(sample, first->Begin);
        if (entries.size() < need.Least) return {};
        std::vector<std::string> kept;
        for (std::size_t index = 0; index + 1 < need.Least; ++index) kept.push_back(text(entries[index].second));
        lacking.push_back({fmt::format("\"{}\" with {} entries", need.First, kept.size()),
                           Replaced(sample, *first, fmt::format("[{}]", fmt::join(kept, ",")))});
        if (!kept.empty()) lacking.push_back({fmt::format("\"{}\" empty", need.First), Replaced(sample, *first, "[]")});
        break;
    }
    case Shape::EachOnce: {
        if (sample[first->Begin] != '[') return {};
        const auto entries = ValuesWithin(sample, first->Begin);
        if (entries.empty()) return {};
        // The first entry again, after the last.
        lacking.push_back({fmt::format("\"{}\" with its first entry twice", need.First),
                           Replaced(sample, {entries.back().second.End, entries.back().second.End},
                                    "," + text(entries.front().second))});
        break;
    }
    }
    return lacking;
}

class RecordNeeds : public EngineTest {
protected:
    /// What reading `text` from outside said, thrown or reported; none where the record was taken without a word.
    std::vector<std::string> Said(const WireSample& sample, const std::string& text) {
        Log.Messages.clear();
        std::vector<std::string> said;
        try {
            sample.RewriteOutside(text);
        } catch (const Engine::FormatError& refused) {
            said.push_back(refused.what());
        }
        said.insert(said.end(), Log.Messages.begin(), Log.Messages.end());
        return said;
    }

    ReportLog Log;
};

// Every need that a record states by its keys is tried from the record's sample: the sample has it and is taken, and
// each record written from it that lacks it is refused, saying what it lacks. A need that names keys which its sample
// does not write as the need says fails here, so that no stated need goes untried.
TEST_F(RecordNeeds, EveryRecordThatLacksANeedItsKeysStateIsRefusedSayingWhat) {
    std::vector<const WireSample*> samples;
    for (const WireSample& sample : WireSamples) samples.push_back(&sample);
    for (const WireSample& sample : OutsideRecordSamples()) samples.push_back(&sample);
    std::size_t tried = 0;
    for (const WireSample* each : samples) {
        const WireSample& sample = *each;
        for (const auto& [why, keys] : sample.Needs()) {
            const std::string need = fmt::format("{} needs {}", sample.Record, why);
            EXPECT_THAT(Said(sample, sample.Text), testing::IsEmpty())
                << need << ": its sample at " << sample.File << ":" << sample.Line << " is refused";
            const std::vector<Lacking> lacking = LackingOf(sample.Text, keys);
            if (lacking.empty())
                ADD_FAILURE_AT(sample.File, sample.Line)
                    << need << ": its sample does not write \"" << keys.First << "\" and \"" << keys.Second
                    << "\" as the need says, so that no record lacking it can be written from it";
            for (const auto& [what, text] : lacking) {
                ++tried;
                EXPECT_THAT(Said(sample, text), testing::Contains(testing::HasSubstr(fmt::format("lacks {}", why))))
                    << need << ", with " << what << ": " << text;
            }
        }
    }
    EXPECT_GT(tried, 0u) << "no need states its keys";
}

} // namespace
} // namespace Korvalen::Brisklane::Config
