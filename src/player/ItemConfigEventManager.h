#pragma once

#include <cstdint>
#include <exception>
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
    /// For a downloaded table that its reader refused (a price or an amount outside the rule, say): it is reported as
    /// refused for `reason`, and the game goes on with its own table.
    void AddRefusedEvent(const ItemConfig& config, const std::exception& reason) const;
    void AddErrorEvent(const std::string& type, const std::string& url, const std::string& failureReason,
                       int64_t downloadTimeMs = 0) const;
    /// For a faulty section of the main document, such as "token-event" with "no-start-time".
    void AddConfigParsingEvent(const std::string& failurePlace, const std::string& failureReason,
                               int64_t downloadTimeMs = 0) const;
};

} // namespace Korvalen::Brisklane
