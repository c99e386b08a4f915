#include "foundation/json/JsonSerializer.h"

#include "engine/core/Error.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"

#include <algorithm>

namespace Korvalen::Json {
namespace {

thread_local FieldTolerance* InnermostTolerance = nullptr;

/// The keys, or for a list's element its index, from the text's root to what is being read.
struct Step {
    std::string_view Key;
    std::size_t Index = 0;
};
thread_local std::vector<Step> ReadingSteps;

/// Keeps a step on the path while it lives.
struct OnPath {
    explicit OnPath(Step step) { ReadingSteps.push_back(step); }
    ~OnPath() { ReadingSteps.pop_back(); }
    OnPath(const OnPath&) = delete;
    OnPath& operator=(const OnPath&) = delete;
};

} // namespace

FieldTolerance::FieldTolerance() : _outer(std::exchange(InnermostTolerance, this)) {}

FieldTolerance::~FieldTolerance() {
    InnermostTolerance = _outer;
}

FieldTolerance* FieldTolerance::Current() {
    return InnermostTolerance;
}

void KeyTableBase::Append(std::unique_ptr<Entry> entry) {
    if (std::ranges::any_of(_entries, [&](const auto& other) { return other->Key == entry->Key; })) {
        throw Engine::InvalidOperationError("The JSON key \"{}\" appears twice in one record", entry->Key);
    }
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

void KeyTableBase::Read(const Value& object, void* record) const {
    // A refusal names the keys that lead to the value refused, so that its report says where it was.
    const auto read = [record](const Entry& entry, const Value& value) {
        const OnPath step({.Key = entry.Key});
        try {
            entry.Read(value, record);
        } catch (const Enterprise::Outside::RefusedError& refused) {
            throw refused.Within(entry.Key);
        }
    };
    for (const Value& member : object.Members()) {
        const auto entry = std::ranges::find_if(_entries, [&](const auto& each) { return member.HasKey(each->Key); });
        if (entry == _entries.end()) continue;
        FieldTolerance* const tolerance = FieldTolerance::Current();
        if (!tolerance) {
            read(**entry, member);
            continue;
        }
        // The field is assigned only once its value has been read whole, so a failure leaves its default.
        try {
            read(**entry, member);
        } catch (const Engine::FormatError&) {
            tolerance->Note((*entry)->Key);
        }
    }
}

std::string ReadingPath() {
    std::string path;
    for (const auto& [key, index] : ReadingSteps)
        path += key.empty() ? fmt::format("[{}]", index) : fmt::format("{}\"{}\"", path.empty() ? "" : ".", key);
    return path;
}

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
