#pragma once

#include "foundation/json/JsonRecord.h"

#include <string>

namespace Korvalen::Brisklane {

/// An item table's file as it is kept: the document as its own text, since a tree would write its numbers in quotes,
/// and its amounts would no longer tell 5 from "5". A file of an earlier version kept a tree there, which reads as no
/// text.
struct CacheFile {
    Json::Text Url;
    Json::Text Hash;
    std::string Document;

    JSON_RECORD(CacheFile);
};

} // namespace Korvalen::Brisklane
