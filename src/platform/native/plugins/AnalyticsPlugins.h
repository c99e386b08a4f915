#pragma once

#include "foundation/Enterprise.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {

/// The native sink of analytics envelopes, each the UTF-8 bytes of one JSON object.
class IBigQueryPlugin {
public:
    virtual ~IBigQueryPlugin() = default;

    virtual void AddEvent(const std::string& envelope) = 0;
    virtual void AddEvents(const std::vector<std::string>& envelopes) = 0;
};

class BigQueryPlugin : public IBigQueryPlugin {
public:
    void AddEvent(const std::string& envelope) override;
    void AddEvents(const std::vector<std::string>& envelopes) override;
};

/// Events for the attribution service.
namespace ExternalAnalyticsPlugin {
void ReportEvent(const std::string& eventToken, const std::optional<std::string>& jsonParam = std::nullopt);
}

} // namespace Korvalen::Enterprise
