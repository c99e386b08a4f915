#pragma once

#include "foundation/json/JsonRecord.h"
#include "foundation/util/OutsideValues.h"

#include <optional>
#include <string_view>

namespace Korvalen::Brisklane {

/// What a reply of the backend's signed endpoints says of itself: the code of its outcome, which the backend sends in
/// the body. A reply that sends none is an answer.
struct ReplyCode {
    std::optional<int> ResponseCode;

    JSON_RECORD(ReplyCode);

    /// The code of `reply`, read with no list or map of it past its bound of `bounds`; none where it sends none.
    /// Throws a FormatError for a reply that is no document, and for a code that is no whole number, or neither an
    /// answer's nor a refusal's: read as none, it would pass for an answer.
    static std::optional<int> Read(std::string_view reply, const Enterprise::Outside::ListBounds& bounds);
};

} // namespace Korvalen::Brisklane
