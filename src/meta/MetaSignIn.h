#pragma once

#include <memory>

namespace Korvalen::Brisklane {

class SevenDaysSignInConfig;

/// What the character choice asks of the seven-day sign-in, which stands above it: its manager offers itself under
/// this class too, so that the collection reaches it without its header.
class MetaSignIn {
public:
    /// Also counts today's visit.
    virtual bool IsAvailable() = 0;
    /// None without an event.
    virtual std::shared_ptr<SevenDaysSignInConfig> Config() const = 0;

protected:
    ~MetaSignIn() = default;
};

} // namespace Korvalen::Brisklane
