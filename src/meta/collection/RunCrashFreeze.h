#pragma once

namespace Korvalen::Brisklane {

class CharacterInstance;

/// What the characters' clock asks of the run, which stands above it: the run manager offers itself under this class
/// too, so that the characters reach it without its header.
class RunCrashFreeze {
public:
    /// True while a crash freeze holds the run's time and `character` is the run's own, which plays on meanwhile.
    virtual bool PlaysThroughCrashFreeze(const CharacterInstance& character) const = 0;

protected:
    ~RunCrashFreeze() = default;
};

} // namespace Korvalen::Brisklane
