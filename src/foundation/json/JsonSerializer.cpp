#include "foundation/json/JsonSerializer.h"

#include "engine/core/Error.h"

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
    for (const Value& member : object.Members()) {
        const auto entry = std::ranges::find_if(_entries, [&](const auto& each) { return member.HasKey(each->Key); });
        if (entry == _entries.end()) continue;
        FieldTolerance* const tolerance = FieldTolerance::Current();
        if (!tolerance) {
            (*entry)->Read(member, record);
            continue;
        }
        // The field is assigned only once its value has been read whole, so a failure leaves its default.
        try {
            (*entry)->Read(member, record);
        } catch (const Engine::FormatError&) {
            tolerance->Note((*entry)->Key);
        }
    }
}

} // namespace Korvalen::Json
