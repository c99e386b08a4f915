#pragma once

#include "platform/analytics/PerformancePayloads.h"

namespace Korvalen::Enterprise {

/// What the operating system says about the machine.
namespace SystemInfo {
std::string DeviceModel();
std::string OperatingSystem();
int ProcessorCount();
/// In megabytes.
int64_t SystemMemorySize();
} // namespace SystemInfo

namespace OpenGlInfo {
/// Asked of the platform once. A failure is reported, and gives the empty text.
const std::string& Extensions();
} // namespace OpenGlInfo

/// The device's fixed facts, in the form in which analytics sends them.
using DeviceInfo = DeviceInfoData;

class DeviceManager {
public:
    /// Collected at the first call.
    const DeviceInfo& GetDeviceInfo();

private:
    std::optional<DeviceInfo> _deviceInfo;
};

} // namespace Korvalen::Enterprise
