#pragma once

#include <cstdint>
#include <string>

namespace Korvalen::Brisklane {

struct ItemConfig;

/// Tells analytics how downloading and reading configurations went. A time of 0 is left out.
class ItemConfigEventManager {
public:
    void AddSuccessEvent(const ItemConfig& config) const;
    void AddSuccessEvent(const std::string& type, const std::string& url, const std::string& hash,
                         int64_t downloadTimeMs = 0) const;
    void AddErrorEvent(const ItemConfig& config, const std::string& failureReason) const;
    void AddErrorEvent(const std::string& type, const std::string& url, const std::string& failureReason,
                       int64_t downloadTimeMs = 0) const;
    /// For a faulty section of the main document, such as "token-event" with "no-start-time".
    void AddConfigParsingEvent(const std::string& failurePlace, const std::string& failureReason,
                               int64_t downloadTimeMs = 0) const;
};

} // namespace Korvalen::Brisklane
