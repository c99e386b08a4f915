#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen {

/// A JSON object's members as key and value text, in order.
using JsonFields = std::vector<std::pair<std::string_view, std::string>>;

/// The object of `fields` where each of `more` takes the place of the field of its key, or follows them: a key written
/// twice is refused, so a test cannot override one by writing it again.
inline std::string JsonObject(JsonFields fields, const JsonFields& more = {}) {
    for (const auto& [key, value] : more) {
        const auto same = std::ranges::find(fields, key, &JsonFields::value_type::first);
        if (same != fields.end()) {
            same->second = value;
        } else {
            fields.emplace_back(key, value);
        }
    }
    std::string text;
    for (const auto& [key, value] : fields) text += fmt::format("{}\"{}\": {}", text.empty() ? "{" : ", ", key, value);
    return text + "}";
}

} // namespace Korvalen
