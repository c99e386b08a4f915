#pragma once

#include <fmt/format.h>

#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen {

/// What a field of outside data holds, as far as the forms that it must refuse go.
enum class FieldForm : unsigned {
    Amount = 1,   ///< an amount, price, count or interval: a whole number from 0 to the cap
    Whole32 = 2,  ///< any 32-bit whole number
    Whole64 = 4,  ///< any 64-bit whole number, such as a date in Unix milliseconds
    Fraction = 8, ///< a number that may have a fraction, within a float's range
    Text = 16,    ///< a text that may be empty
    Id = 32,      ///< a text that names something, which must be there and not be empty
    Flag = 64,    ///< true or false
};

/// A value that a server, a damaged file or a hand-edited document might send in place of the one a field means.
struct HostileForm {
    const char* Name;
    /// Its JSON text; none for a key left out.
    std::optional<std::string_view> Json;
    /// The forms of field that must refuse it, `FieldForm`s together.
    unsigned RefusedBy;

    bool Refuses(FieldForm form) const { return (RefusedBy & static_cast<unsigned>(form)) != 0; }

    friend std::ostream& operator<<(std::ostream& out, const HostileForm& form) { return out << form.Name; }
};

namespace HostileFormsDetail {

constexpr unsigned Numbers = 1 | 2 | 4;
constexpr unsigned AnyNumber = Numbers | 8;
constexpr unsigned Texts = 16 | 32;
constexpr unsigned All = AnyNumber | Texts | 64;

} // namespace HostileFormsDetail

/// Every hostile form, once. Readers take those that their field's form refuses (`HostileTo`).
inline const std::vector<HostileForm>& HostileForms() {
    using namespace HostileFormsDetail;
    static const std::string fourHundredDigits = "1" + std::string(400, '0');
    static const std::vector<HostileForm> forms = {
        {"a number in a string", "\"500\"", AnyNumber | 64},
        {"an empty string", "\"\"", AnyNumber | 32 | 64},
        {"a fraction", "0.5", Numbers | Texts | 64},
        {"a whole number written as a fraction", "5.0", Numbers | Texts | 64},
        {"a whole number in exponent form", "5e0", Numbers | Texts | 64},
        {"negative zero", "-0.0", Numbers | Texts | 64},
        {"1e300", "1e300", All},
        {"-1e300", "-1e300", All},
        {"past every double", "1e999", All},
        {"past every double by its digits", fourHundredDigits, All},
        {"negative zero as a whole number", "-0", 1 | Texts | 64},
        {"true", "true", AnyNumber | Texts},
        {"false", "false", AnyNumber | Texts},
        {"null", "null", AnyNumber | 32 | 64},
        {"2^31", "2147483648", 1 | 2 | Texts | 64},
        {"-2^31-1", "-2147483649", 1 | 2 | Texts | 64},
        {"2^63", "9223372036854775808", Numbers | Texts | 64},
        {"-2^63-1", "-9223372036854775809", Numbers | Texts | 64},
        {"2^64", "18446744073709551616", Numbers | Texts | 64},
        {"a hundred digits",
         "100000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000",
         All},
        {"an array", "[500]", All},
        {"an object", "{\"a\": 500}", All},
        {"a number for a text", "500", Texts | 64},
        {"a text that is no UTF-8", "\"Z\xFF\xFE\"", All},
        {"an overlong slash", "\"\xC0\xAF\"", All},
        {"an escaped lone surrogate", "\"\\udc00\"", All},
        {"an escaped high surrogate alone", "\"Z\\ud800\"", All},
        {"an escaped high surrogate before a letter", "\"\\ud800\\u0041\"", All},
        {"escaped surrogates in the wrong order", "\"\\udc00\\ud800\"", All},
        {"a surrogate written in UTF-8", "\"\xED\xA0\x80\"", All},
        {"a code point past the last", "\"\xF4\x90\x80\x80\"", All},
        {"an overlong NUL", "\"\xE0\x80\x80\"", All},
        {"a sequence cut short", "\"Z\xC3\"", All},
        {"a NUL inside a text", "\"Z\\u0000Z\"", All},
        {"a NUL alone", "\"\\u0000\"", All},
        {"NaN in a string", "\"NaN\"", AnyNumber | 64},
        {"infinity in a string", "\"-Infinity\"", AnyNumber | 64},
        {"a negative count", "-1", 1 | Texts | 64},
        {"the lowest 64-bit number", "-9223372036854775808", 1 | 2 | Texts | 64},
        {"a key left out", std::nullopt, 1 | 32},
    };
    return forms;
}

/// The hostile forms that a field of `form` must refuse.
inline std::vector<HostileForm> HostileTo(FieldForm form) {
    std::vector<HostileForm> refused;
    for (const HostileForm& each : HostileForms())
        if (each.Refuses(form)) refused.push_back(each);
    return refused;
}

/// `json` with the hostile value in place of its one `@`; for a key left out, the key that holds the `@` goes too.
inline std::string WithHostile(std::string_view json, const HostileForm& form) {
    const std::string text(json);
    if (form.Json) return std::regex_replace(text, std::regex("@"), std::string(*form.Json));
    // The key and its colon, and the comma on one side of them.
    std::string left = std::regex_replace(text, std::regex(R"("[^"]*"\s*:\s*@\s*,\s*)"), "");
    return std::regex_replace(left, std::regex(R"(,?\s*"[^"]*"\s*:\s*@)"), "");
}

} // namespace Korvalen
