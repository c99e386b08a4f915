// The tolerant reader of JSON trees, which the older records and native messages use.
#include "Fuzz.h"
#include "foundation/json/JSONNode.h"

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    std::string printed;
    Fuzz::Refusing([&] { printed = Enterprise::JSONNode::Parse(Fuzz::Text(data, size)).ToString(); });
    // What it read, it can write and read again.
    if (!printed.empty()) Enterprise::JSONNode::Parse(printed).ToString();
    return 0;
}
