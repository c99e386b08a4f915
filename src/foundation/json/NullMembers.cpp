/*
 * Parses a record into a tree and walks it depth first, writing it again without the null members
 * of its objects: {"a":null,"b":[null,{"c":null}]} becomes {"b":[null,{}]}.
 */
#include "foundation/json/NullMembers.h"

#include "foundation/json/JsonValue.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/OutsideForms.h"

#include <cstdint>

namespace Korvalen::Json {
namespace {

void WriteWithoutNulls(const Value& value, Writer& writer) {
    if (value.IsObject()) {
        writer.BeginObject();
        for (const Value& member : value.Members()) {
            if (member.IsNull()) continue;
            writer.Key(member.Name());
            WriteWithoutNulls(member, writer);
        }
        writer.EndObject();
    } else if (value.IsArray()) {
        writer.BeginArray();
        for (const Value& element : value.Elements()) WriteWithoutNulls(element, writer);
        writer.EndArray();
    } else if (value.IsString()) {
        writer.String(value.AsString());
    } else if (value.IsNull()) {
        // Only an array's element or the whole document is still null here; an element stays,
        // since dropping it would move those after it.
        writer.Null();
    } else if (const std::string& text = value.AsScalarText(); text == "true" || text == "false") {
        // Strings were taken above, so this text can only be a bool's.
        writer.Bool(text == "true");
    } else if (text.find_first_of(".eE") == std::string::npos) {
        // Kept whole, as a double would turn 9007199254740993 into 9007199254740992.
        writer.Integer(value.AsInteger(INT64_MIN, INT64_MAX));
    } else {
        writer.Double(value.AsDouble());
    }
}

} // namespace

std::string WithoutNullMembers(std::string_view json) {
    Writer writer;
    WriteWithoutNulls(ReadOutside<Value>(json, "A record written by the game"), writer);
    return writer.Text();
}

} // namespace Korvalen::Json
