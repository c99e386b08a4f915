#pragma once

#include <string>
#include <string_view>

namespace Korvalen::Json {

/// `json`, a record as `Serialize` writes it, without the members that it writes as null: a reader of a document from
/// outside takes a member left out for none sent, where some of its forms refuse a null. For a record that the game
/// keeps and reads again as it read it first.
std::string WithoutNullMembers(std::string_view json);

} // namespace Korvalen::Json
