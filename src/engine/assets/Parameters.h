#pragma once

#include "engine/assets/Node.h"

#include <map>

namespace Korvalen::Engine {

using Parameters = std::map<std::string, Node, std::less<>>;

/// Fills parameters into content. A value that is just "$name" becomes the parameter, whatever its kind; inside a text
/// or a key, "$name" becomes its text and "$(gap * 2 + 10)" a number. A "$" before any other word stays.
/// An entry whose key holds a "$" and whose value has `repeat` (a count or a list) is written out for each `$i` and
/// `$item`.
Node ExpandParameters(const Node& node, const Parameters& parameters);

} // namespace Korvalen::Engine
