/*
 * Reads and writes route policies as line-based text, and checks the policy files among the game's
 * content. Read walks a Lines cursor through the sections in one fixed order, and Write must emit
 * the same order, so the two share the field tables. While reading, the line number of each record
 * is kept with the policy, which lets later checks point at the place in the file. The importer
 * and the content rule at the end hand these functions to the engine.
 */
#include "bots/policy/RunnerPathPolicyText.h"

#include "bots/policy/RunnerPathBlockPolicy.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Enum.h"
#include "engine/core/text/Parse.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

namespace Korvalen::Brisklane::RunnerPathPolicyText {

namespace {

using Policy = RunnerPathBlockPolicy;

/// The lines of a file, each split into its key and the rest.
class Lines {
public:
    // Blank lines and lines starting with # are dropped but still counted, so the stored numbers
    // match what an editor shows. The key runs up to the first space and the rest is kept as it
    // stands, further spaces included: "Edge 5 Valid 9" becomes "Edge" and "5 Valid 9". A carriage
    // return is cut off so that files with Windows line endings read the same.
    Lines(const std::string& file, const std::string& text) : _file(file) {
        std::istringstream stream(text);
        int number = 0;
        for (std::string line; std::getline(stream, line);) {
            ++number;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const size_t start = line.find_first_not_of(' ');
            if (start == std::string::npos || line[start] == '#') continue;
            const size_t space = line.find(' ', start);
            _lines.push_back({number, line.substr(start, space - start),
                              space == std::string::npos ? std::string() : line.substr(space + 1)});
        }
    }

    // Looks ahead without consuming. It is false at the end of the file, which is what ends the
    // loops over repeated records in Read.
    bool IsAt(std::string_view key) const { return _next < _lines.size() && _lines[_next].Key == key; }
    // The line of the entry that comes next. Past the end it is that of the last entry, or 1 for a
    // file with no entries, so an error has a line to name.
    int Line() const {
        return _next < _lines.size() ? _lines[_next].Number : _lines.empty() ? 1 : _lines.back().Number;
    }

    /// The rest of the line with that key, which must come next.
    const std::string& Take(std::string_view key) {
        if (!IsAt(key))
            FailAt(Line(), _next < _lines.size() ? fmt::format("expected {}, found {}", key, _lines[_next].Key)
                                                 : fmt::format("expected {}, found the end of the file", key));
        // Remembered before moving on, so that Fail blames the line whose content is being parsed
        // and not the one after it. The returned reference stays valid as long as this object,
        // because the entries don't change after construction.
        _taken = _lines[_next].Number;
        return _lines[_next++].Rest;
    }

    // Catches lines left over after the last section, such as a record that stands out of order or
    // a second copy of a field.
    void ExpectEnd() {
        if (_next < _lines.size()) FailAt(Line(), fmt::format("{} is not a field of a policy here", _lines[_next].Key));
    }

    /// At the line taken last.
    [[noreturn]] void Fail(const std::string& message) const { FailAt(_taken, message); }
    [[noreturn]] void FailAt(int line, const std::string& message) const {
        throw Engine::ContentError("{}:{}: {}", _file, line, message);
    }

private:
    struct Entry {
        int Number;
        std::string Key;
        std::string Rest;
    };

    std::string _file;
    std::vector<Entry> _lines;
    size_t _next = 0;
    int _taken = 0;
};

/// Split by hand: the policies are megabytes of numbers, and a launch reads them all.
std::vector<std::string> Words(const std::string& text) {
    // The cast is needed because isspace is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::vector<std::string> words;
    for (auto start = text.begin(); start != text.end();) {
        start = std::find_if_not(start, text.end(), isBlank);
        const auto end = std::find_if(start, text.end(), isBlank);
        // Blanks at the end of the text leave start and end equal, and no empty word may come of
        // them.
        if (start != end) words.emplace_back(start, end);
        start = end;
    }
    return words;
}

// The whole word must be a number that fits an int: "12x", an empty word, a leading plus or blank,
// and an overflowing value all fail at the line taken last.
int Integer(Lines& lines, const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        lines.Fail(fmt::format("{} is not a whole number", word));
    return value;
}

// The count must match exactly. Callers index into the result without checking, and State relies
// on it for its eight values.
std::vector<int> Integers(Lines& lines, const std::string& text, size_t count) {
    const std::vector<std::string> words = Words(text);
    if (words.size() != count) lines.Fail(fmt::format("expected {} numbers, found {}", count, words.size()));
    std::vector<int> values;
    for (const std::string& word : words) values.push_back(Integer(lines, word));
    return values;
}

/// A name, or any number: a number outside the enumeration is the policy's checks' to report.
template <class E>
E Enumerated(Lines& lines, const std::string& word) {
    if (const auto value = Engine::ParseEnum<E>(word)) return *value;
    // Only a word that looks like a number is parsed as one, so a misspelt name is reported as an
    // unknown value and not as a bad number.
    if (!word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-'))
        return static_cast<E>(Integer(lines, word));
    lines.Fail(fmt::format("{} is not a known value", word));
}

bool Flag(Lines& lines, const std::string& word) {
    if (word == "true") return true;
    if (word == "false") return false;
    lines.Fail(fmt::format("{} is neither true nor false", word));
}

// Takes eight values by position, beginning at first. StateText writes them in the same order, and
// the two must stay in step. A line with two states uses 0 and 8 as its starting points.
RunnerPathState State(const std::vector<int>& values, size_t first) {
    return {values[first],     values[first + 1], values[first + 2], values[first + 3],
            values[first + 4], values[first + 5], values[first + 6], values[first + 7]};
}

std::string StateText(const RunnerPathState& s) {
    return fmt::format("{} {} {} {} {} {} {} {}", s.ProgressBucket, s.Lane, s.TimingPhaseBucket, s.TimedObstacleBucket,
                       s.TriggerBucket, s.LandingBucket, s.VerticalBucket, s.AirSwipeBucket);
}

/// The plain fields, in their order.
struct Field {
    const char* Key;
    int Policy::* Integer = nullptr;
    bool Policy::* Flag = nullptr;
    std::string Policy::* Text = nullptr;
};

// The order of rows is the order of lines in the file, for reading as well as writing. Adding,
// moving or renaming a row therefore makes existing policy files unreadable until they are written
// again.
constexpr Field Header[] = {
    {"LevelBlockAssetGuid", nullptr, nullptr, &Policy::LevelBlockAssetGuid},
    {"LevelBlockName", nullptr, nullptr, &Policy::LevelBlockName},
    {"LevelBlockTrainingSignature", nullptr, nullptr, &Policy::LevelBlockTrainingSignature},
    {"SerializedPolicyVersion", &Policy::SerializedPolicyVersion},
    {"TrainingRuns", &Policy::TrainingRuns},
    {"SerializedLaneCount", &Policy::SerializedLaneCount},
    {"SerializedProgressBucketCount", &Policy::SerializedProgressBucketCount},
    {"SerializedTimingPhaseBucketCount", &Policy::SerializedTimingPhaseBucketCount},
    {"SerializedTimedObstacleBucketCount", &Policy::SerializedTimedObstacleBucketCount},
    {"SerializedTriggerBucketCount", &Policy::SerializedTriggerBucketCount},
    {"SerializedLandingBucketCount", &Policy::SerializedLandingBucketCount},
    {"SerializedVerticalBucketCount", &Policy::SerializedVerticalBucketCount},
    {"SerializedAirSwipeBucketCount", &Policy::SerializedAirSwipeBucketCount},
    {"SerializedActionCount", &Policy::SerializedActionCount},
    {"SerializedObservedTimingPhaseSampleCount", &Policy::SerializedObservedTimingPhaseSampleCount},
    {"SerializedObservedTimingPhaseSampleMask", &Policy::SerializedObservedTimingPhaseSampleMask},
    {"SerializedObservedStartTimedObstaclePhaseSampleCount",
     &Policy::SerializedObservedStartTimedObstaclePhaseSampleCount},
};

// Stands between the start buckets and the obstacle signatures in the file.
constexpr Field Coverage[] = {
    {"ReachableStateCount", &Policy::ReachableStateCount},
    {"ReachableEdgeCount", &Policy::ReachableEdgeCount},
    {"ResolvedReachableEdgeCount", &Policy::ResolvedReachableEdgeCount},
    {"UnresolvedReachableEdgeCount", &Policy::UnresolvedReachableEdgeCount},
    {"CoverageComplete", nullptr, &Policy::CoverageComplete},
    {"TriggerSuccessBucketCount", &Policy::TriggerSuccessBucketCount},
    {"TriggerSuccessMask", &Policy::TriggerSuccessMask},
};

constexpr Field Table[] = {
    {"SerializedOABotRuntimeTableVersion", &Policy::SerializedOABotRuntimeTableVersion},
    {"SerializedOABotRuntimeTableActiveLaneCount", &Policy::SerializedOABotRuntimeTableActiveLaneCount},
};

// Present in a file only when its HasLastStateAliasProbePreset is true.
constexpr Field Probe[] = {
    {"LastStateAliasProbeReason", nullptr, nullptr, &Policy::LastStateAliasProbeReason},
    {"LastStateAliasProbeExpectedOutcome", nullptr, nullptr, &Policy::LastStateAliasProbeExpectedOutcome},
    {"LastStateAliasProbeObservedOutcome", nullptr, nullptr, &Policy::LastStateAliasProbeObservedOutcome},
};

using FieldLines = std::map<std::string, int, std::less<>>;

// Every field is required, in table order; the first one missing or misplaced throws. Flags and
// numbers must fill the rest of the line exactly, while text is taken as it is and may be empty.
void ReadFields(Lines& lines, Policy& policy, std::span<const Field> fields, FieldLines& at) {
    for (const Field& field : fields) {
        // Has to come before Take, after which Line would already give the next entry.
        at[field.Key] = lines.Line();
        const std::string& rest = lines.Take(field.Key);
        if (field.Text)
            policy.*field.Text = rest;
        else if (field.Flag)
            policy.*field.Flag = Flag(lines, rest);
        else
            policy.*field.Integer = Integer(lines, rest);
    }
}

// The counterpart of ReadFields: one line per row, with flags spelled true and false, the two
// words that Flag accepts.
void WriteFields(std::string& out, const Policy& policy, std::span<const Field> fields) {
    for (const Field& field : fields) {
        if (field.Text)
            out += fmt::format("{} {}\n", field.Key, policy.*field.Text);
        else if (field.Flag)
            out += fmt::format("{} {}\n", field.Key, policy.*field.Flag ? "true" : "false");
        else
            out += fmt::format("{} {}\n", field.Key, policy.*field.Integer);
    }
}

/// One line of text: what would break the line is written as a blank.
std::string OneLine(std::string text) {
    // Each character is replaced by one blank, so the length stays the same and a Windows line
    // break becomes two blanks. A break left in would start a new line, which Read would take for
    // another key.
    std::ranges::replace(text, '\n', ' ');
    std::ranges::replace(text, '\r', ' ');
    return text;
}

} // namespace

// Throws ContentError with the file and line at the first mistake, so a policy is returned only
// when the whole text was understood. This covers the form of the text; whether the values make
// sense is left to the policy's own preparation, which CheckPolicies calls.
std::unique_ptr<RunnerPathBlockPolicy> Read(const std::string& file, const std::string& text) {
    Lines lines(file, text);
    auto policy = std::make_unique<Policy>();
    Policy::RecordLines& at = policy->Lines;

    FieldLines fields;
    ReadFields(lines, *policy, Header, fields);
    // Repeated records may occur any number of times, also none. The loop stops at the first other
    // key, and the next section then demands its own, so a misspelt record is reported as
    // "expected ReachableStateCount, found" and the wrong key.
    while (lines.IsAt("ObservedStartTimedObstacleBucket")) {
        const auto values = Integers(lines, lines.Take("ObservedStartTimedObstacleBucket"), 2);
        policy->SerializedObservedStartTimedObstacleBuckets.push_back({values[0], values[1]});
    }
    ReadFields(lines, *policy, Coverage, fields);
    while (lines.IsAt("TimedObstacleSignature")) {
        // Pushed in step with the signatures, so the same index finds a record and its line. The
        // other record lists below work the same way.
        at.Signatures.push_back(lines.Line());
        const auto values = Integers(lines, lines.Take("TimedObstacleSignature"), 3);
        policy->SerializedTimedObstacleSignatures.push_back({values[0], values[1], values[2]});
    }
    while (lines.IsAt("Edge")) {
        const int line = lines.Line();
        const std::vector<std::string> words = Words(lines.Take("Edge"));
        if (words.size() != 3) lines.Fail("an edge is its number, its status and its next state");
        // Braces evaluate from left to right, so with several bad words the leftmost is the one
        // reported.
        const RunnerPathSparseEdgeData edge{Integer(lines, words[0]), Enumerated<RunnerPathEdgeStatus>(lines, words[1]),
                                            Integer(lines, words[2])};
        // Edge 3 after edge 5 is refused, while a repeated 5 passes this test. Write sorts the
        // edges, so its output meets the rule.
        if (!policy->SerializedEdges.empty() && edge.Index < policy->SerializedEdges.back().Index)
            throw Engine::ContentError("{}:{}: the edges must ascend by number, and {} comes after {}", file, line,
                                       edge.Index, policy->SerializedEdges.back().Index);
        at.Edges.push_back(line);
        policy->SerializedEdges.push_back(edge);
    }
    while (lines.IsAt("PassiveContinuation")) {
        at.PassiveContinuations.push_back(lines.Line());
        // A copy, because the arrow in it is about to be overwritten.
        std::string rest = lines.Take("PassiveContinuation");
        const size_t arrow = rest.find("->");
        if (arrow == std::string::npos) lines.Fail("a passive continuation is a state, \"->\" and a state");
        // With the arrow blanked out, the two states are simply sixteen numbers in a row. It also
        // works with no spaces around the arrow: "0->1" splits into 0 and 1.
        rest[arrow] = rest[arrow + 1] = ' ';
        const auto values = Integers(lines, rest, 16);
        policy->SerializedPassiveContinuations.push_back({State(values, 0), State(values, 8)});
    }
    while (lines.IsAt("PassiveTerminalState")) {
        at.PassiveTerminalStates.push_back(lines.Line());
        policy->SerializedPassiveTerminalStates.push_back(
            {State(Integers(lines, lines.Take("PassiveTerminalState"), 8), 0)});
    }
    ReadFields(lines, *policy, Table, fields);
    while (lines.IsAt("OABotEntry")) {
        at.OABotEntries.push_back(lines.Line());
        const std::vector<std::string> words = Words(lines.Take("OABotEntry"));
        if (words.size() != 5)
            lines.Fail("an arena entry is its state, action, cost, next state and \"passive\" or \"active\"");
        // Checked first, so that the comparison with "passive" below can take every other word to
        // mean active.
        if (words[4] != "passive" && words[4] != "active")
            lines.Fail(fmt::format("{} is neither passive nor active", words[4]));
        policy->SerializedOABotRuntimeActionEntries.push_back(
            {Integer(lines, words[0]), Enumerated<RunnerPathAction>(lines, words[1]), Integer(lines, words[2]),
             Integer(lines, words[3]), words[4] == "passive"});
    }
    policy->HasLastStateAliasProbePreset = Flag(lines, lines.Take("HasLastStateAliasProbePreset"));
    // When the flag is false the probe lines must be absent, or ExpectEnd rejects the first of
    // them.
    if (policy->HasLastStateAliasProbePreset) {
        policy->LastStateAliasProbeState = State(Integers(lines, lines.Take("LastStateAliasProbeState"), 8), 0);
        policy->LastStateAliasProbeAction =
            Enumerated<RunnerPathAction>(lines, lines.Take("LastStateAliasProbeAction"));
        ReadFields(lines, *policy, Probe, fields);
    }
    lines.ExpectEnd();
    // These keys must be spelled as in the field tables. The map's operator adds a missing key
    // with the value 0, so a mismatch would raise no error but lose the line number.
    at.Version = fields["SerializedPolicyVersion"];
    at.Counts = fields["SerializedLaneCount"];
    at.Coverage = fields["CoverageComplete"];
    at.OABotTable = fields["SerializedOABotRuntimeTableVersion"];
    return policy;
}

// The sections must follow the order in which Read takes them. The opening line starts with #, so
// Read skips it.
std::string Write(const RunnerPathBlockPolicy& policy) {
    std::string out = "# A level block's route policy, as training left it. Written by the trainer.\n";
    WriteFields(out, policy, Header);
    for (const auto& [phase, bucket] : policy.SerializedObservedStartTimedObstacleBuckets)
        out += fmt::format("ObservedStartTimedObstacleBucket {} {}\n", phase, bucket);
    WriteFields(out, policy, Coverage);
    for (const auto& signature : policy.SerializedTimedObstacleSignatures)
        out += fmt::format("TimedObstacleSignature {} {} {}\n", signature.BlockingLaneMask, signature.SupportLaneMask,
                           signature.DuckRequiredLaneMask);
    // Sorted in a copy, since the policy is const and Read refuses edges that descend.
    std::vector<RunnerPathSparseEdgeData> edges = policy.SerializedEdges;
    std::ranges::sort(edges, {}, &RunnerPathSparseEdgeData::Index);
    for (const RunnerPathSparseEdgeData& edge : edges)
        out += fmt::format("Edge {} {} {}\n", edge.Index, Engine::EnumName(edge.Status), edge.NextStateIndex);
    for (const auto& [source, next] : policy.SerializedPassiveContinuations)
        out += fmt::format("PassiveContinuation {} -> {}\n", StateText(source), StateText(next));
    for (const auto& terminal : policy.SerializedPassiveTerminalStates)
        out += fmt::format("PassiveTerminalState {}\n", StateText(terminal.State));
    WriteFields(out, policy, Table);
    for (const auto& entry : policy.SerializedOABotRuntimeActionEntries)
        out += fmt::format("OABotEntry {} {} {} {} {}\n", entry.SourceStateIndex, Engine::EnumName(entry.Action),
                           entry.Cost, entry.NextStateIndex, entry.IsPassive ? "passive" : "active");
    out += fmt::format("HasLastStateAliasProbePreset {}\n", policy.HasLastStateAliasProbePreset ? "true" : "false");
    if (policy.HasLastStateAliasProbePreset) {
        out += fmt::format("LastStateAliasProbeState {}\n", StateText(policy.LastStateAliasProbeState));
        out += fmt::format("LastStateAliasProbeAction {}\n", Engine::EnumName(policy.LastStateAliasProbeAction));
        for (const Field& field : Probe) {
            // Line breaks go first, then the text is cut to the limit. Read sets no limit of its
            // own on these texts.
            std::string text = OneLine(policy.*field.Text);
            if (text.size() > Policy::StateAliasProbePresetTextMaxLength)
                text.resize(Policy::StateAliasProbePresetTextMaxLength);
            out += fmt::format("{} {}\n", field.Key, text);
        }
    }
    return out;
}

namespace {

// A ContentError from Read passes through to whoever asked for the file.
std::unique_ptr<Engine::Asset> Import(const Engine::SourceFile& file, std::string_view) {
    return Read(file.File, file.Text);
}

// A global object, so it is set up with the program's other globals, and no code in this file
// calls it by name.
const Engine::Importer PolicyImporter(".policy", &Import);

/// Each policy file as the game would use it: for the path agent, and for the arena bots when it has their table.
void CheckPolicies(std::vector<std::string>& mistakes) {
    Engine::ContentFiles& files = Engine::ContentFiles::Instance();
    for (const std::string& path : files.FilePaths()) {
        if (files.Locate(path).File->Extension() != ".policy") continue;
        RunnerPathBlockPolicy* policy = nullptr;
        try {
            policy = Engine::Assets::Load<RunnerPathBlockPolicy>(path);
        } catch (const std::exception&) {
            // Text that is not a policy is reported where every file is loaded.
            continue;
        }
        if (!policy) continue;
        const auto note = [&](const std::string& error) {
            // A failed line of 0 or less becomes 1, so that the message still names a line.
            // FailedLine is read when note is called, which is why each failure is noted before
            // the next check runs.
            mistakes.push_back(fmt::format("{}.policy:{}: {}", path, std::max(policy->FailedLine(), 1), error));
        };
        std::string error;
        // Both checks run even if the first fails, so one file can add two mistakes.
        if (!policy->TryPrepareForRuntimeUse(error)) note(error);
        // A table version of 0 stands for a policy without an arena table, which is no mistake.
        // The lane count passed is the one the policy itself declares.
        if (policy->SerializedOABotRuntimeTableVersion != 0 &&
            !policy->TryPrepareOABotRuntimeUse(policy->SerializedOABotRuntimeTableActiveLaneCount, error))
            note(error);
    }
}

const Engine::ContentRule PolicyRule(&CheckPolicies);

} // namespace

} // namespace Korvalen::Brisklane::RunnerPathPolicyText
