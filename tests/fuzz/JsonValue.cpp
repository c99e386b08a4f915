// The strict reader under the typed records, with and without the comments of hand-written files.
#include "foundation/json/JsonValue.h"
#include "Fuzz.h"

using namespace Korvalen;

namespace {

// Asks a value for every kind in turn, each in its own Refusing, so the refusal of a wrong kind
// does not keep the next from being asked. A scalar adds at least 1, and nesting is followed by
// recursion.
size_t Walk(const Json::Value& value) {
    size_t count = 1;
    Fuzz::Refusing([&] {
        for (const Json::Value& element : value.Elements()) count += Walk(element);
    });
    Fuzz::Refusing([&] {
        for (const Json::Value& member : value.Members()) count += Walk(member);
    });
    Fuzz::Refusing([&] { count += value.AsString().size(); });
    Fuzz::Refusing([&] { count += value.AsInteger(INT64_MIN, INT64_MAX) != 0; });
    Fuzz::Refusing([&] { count += value.AsDouble() != 0; });
    Fuzz::Refusing([&] { count += value.AsBool(); });
    return count;
}

} // namespace

BRISKLANE_FUZZ(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    Fuzz::Refusing([&] { Walk(Json::Value::Parse(text)); });
    // The stripped text is a temporary that lasts until the whole expression ends, so it outlives
    // the walk.
    Fuzz::Refusing([&] { Walk(Json::Value::Parse(Json::WithoutComments(text))); });
    return 0;
}
