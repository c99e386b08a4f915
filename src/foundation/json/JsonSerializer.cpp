#include "foundation/json/JsonSerializer.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Korvalen::Json {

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
        if (entry != _entries.end()) (*entry)->Read(member, record);
    }
}

} // namespace Korvalen::Json
