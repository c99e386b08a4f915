#include "foundation/json/JsonSerializer.h"

#include "engine/core/Error.h"
#include "foundation/util/OutsideValues.h"

#include <algorithm>

namespace Korvalen::Json {
namespace {

thread_local FieldTolerance* InnermostTolerance = nullptr;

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

} // namespace Korvalen::Json
