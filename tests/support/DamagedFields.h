#pragma once

#include "foundation/json/JsonSerializer.h"
#include "support/JsonFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen {

/// One shape in which a damaged save holds a field in place of what was written there.
struct FieldDamage {
    const char* Name;
    /// Its JSON text; none for the key gone.
    std::optional<std::string> Json;
};

/// Every shape, once: another kind, a text that is no number, values past any bound, an empty and a long list, null.
inline const std::vector<FieldDamage>& FieldDamages() {
    static const std::vector<FieldDamage> damages = [] {
        std::string longList = "[";
        for (int entry = 0; entry < 300; ++entry) longList += entry == 0 ? "\"7\"" : ",\"7\"";
        return std::vector<FieldDamage>{
            {"a wrong kind", "true"},
            {"a bare number", "7"},
            {"a text that is no number", "\"plenty\""},
            {"an empty text", "\"\""},
            {"a negative number in a text", "\"-5\""},
            {"a number past every bound in a text", "\"99999999999999999999999\""},
            {"the largest whole number in a text", "\"9223372036854775807\""},
            {"the largest 32-bit number in a text", "\"2147483647\""},
            {"0 in a text", "\"0\""},
            {"-1 in a text", "\"-1\""},
            {"a number with a space in a text", "\" 5\""},
            {"a whole number written as a fraction in a text", "\"5.0\""},
            {"an empty list", "[]"},
            {"a long list", longList + "]"},
            {"an object", "{}"},
            {"null", "null"},
            {"the key gone", std::nullopt},
        };
    }();
    return damages;
}

/// A stored record with one field damaged: `Text` is the sample with the field under `Key` in the shape `Damage`.
struct DamagedField {
    std::string Key;
    const FieldDamage* Damage;
    std::string Text;

    friend std::ostream& operator<<(std::ostream& out, const DamagedField& field) {
        return out << '"' << field.Key << "\" as " << field.Damage->Name;
    }
};

/// Each field of `Record`'s key table damaged alone in each shape, within `sample`, which must give every key of the
/// table (a test fails otherwise), so that a field added to the record later joins the sweep unasked.
template <class Record>
std::vector<DamagedField> EachFieldDamaged(const JsonFields& sample) {
    std::vector<DamagedField> damaged;
    for (const Json::KeyTableBase::Key& key : Json::KeyTable<Record>::Instance().Keys()) {
        const auto field = std::ranges::find(sample, key.Name, &JsonFields::value_type::first);
        if (field == sample.end()) {
            ADD_FAILURE() << "The sample lacks the key \"" << key.Name << "\" of the record";
            continue;
        }
        for (const FieldDamage& damage : FieldDamages()) {
            JsonFields fields = sample;
            auto at = std::ranges::find(fields, key.Name, &JsonFields::value_type::first);
            if (damage.Json)
                at->second = *damage.Json;
            else
                fields.erase(at);
            damaged.push_back({std::string(key.Name), &damage, JsonObject(std::move(fields))});
        }
    }
    return damaged;
}

/// `read` written, beside `expected` written with the field under `key` taken from `read`: equal when the damage to
/// that one field cost nothing else.
template <class Record>
std::pair<std::string, std::string> AllButField(const Record& read, Record expected, std::string_view key) {
    Json::KeyTable<Record>::Instance().CopyField(key, &read, &expected);
    return {Json::Serialize(read), Json::Serialize(expected)};
}

} // namespace Korvalen
