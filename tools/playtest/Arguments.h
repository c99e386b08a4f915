#pragma once

#include "engine/core/Error.h"

#include <string>
#include <string_view>

namespace Korvalen::Playtest {

/// Ends the playtest; the message says what could not be done or did not hold.
struct Failure : Engine::Error {
    using Error::Error;
};

/// What is left of a script's line, read from the front. Double quotes hold a word with spaces or a # together.
/// Whatever is missing or malformed throws Failure.
class Arguments {
public:
    /// Drops the line's comment.
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    bool NextIsNumber() const;

    std::string Word();
    /// A finite number that is not negative.
    double Number();
    /// A whole number from 0 to `most`, which may pass the bound of `Number`.
    int WholeNumber(int most);
    /// Everything that is left, as it stands but for quotes around the whole of it.
    std::string Rest();
    /// Takes "`keyword` NUMBER" from the end of the line, if it is there.
    double TrailingNumber(std::string_view keyword, double fallback);

private:
    std::string _rest;
};

} // namespace Korvalen::Playtest
