#pragma once

#include <optional>
#include <string>

namespace Korvalen::Json {

/// A text from outside beside a kind of reward, which writes what that kind needs: an amount in plain digits for a
/// currency, a name (a character's id) for the rest. It keeps the text as it was sent, which is what it is written as
/// again, and the amount where the text is one (`Json::AmountOrNameText` of TextForms.h reads it).
struct AmountOrName {
    std::string Text;
    /// The amount that the text writes in plain digits, held to the rule; none for a text that is no amount.
    std::optional<int> Amount;

    bool operator==(const AmountOrName&) const = default;
};

} // namespace Korvalen::Json
