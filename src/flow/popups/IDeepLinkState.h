#pragma once

#include <string>

namespace Korvalen::Brisklane {

/// A game state or dialog that a deep link can lead to.
class IDeepLinkState {
public:
    virtual ~IDeepLinkState() = default;
    virtual bool CanOpenDeepLink(const std::string& previousStateName, const std::string& currentStateName) = 0;
};

} // namespace Korvalen::Brisklane
