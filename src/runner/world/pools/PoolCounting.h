#pragma once

#include <string>

namespace Korvalen::Brisklane {

/// A measurement of the pools that a kind of run takes. While it counts, the pools count their hand-outs, returns,
/// overflows and peaks, and the manager tells it which world brought each pool that it loads.
class PoolCounting {
public:
    virtual ~PoolCounting() = default;

    virtual bool IsCounting() const = 0;
    virtual void OnWorldPoolLoaded(int hashId, const std::string& worldName) = 0;
};

} // namespace Korvalen::Brisklane
