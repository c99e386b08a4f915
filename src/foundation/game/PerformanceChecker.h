#pragma once

#include "engine/core/Dep.h"
#include "foundation/Enterprise.h"

#include <string>

namespace Korvalen::Enterprise {

class IEmailPlugin;

/// Collects stopwatch timings and free lines into a report that a developer can have mailed from the device. It keeps
/// the first 500 lines and counts the rest.
struct PerformanceChecker {
    static void SetEmailPlugin(Dep<IEmailPlugin> emailPlugin);

    /// Starts a stopwatch; names need not be unique.
    static void SetTimer(std::string name);
    /// Stops the first running stopwatch of that name, if there is one, and adds its time to the report.
    static void StopTimer(std::string_view name);
    static void AddOtherData(std::string line);

    /// Does nothing where no mail can be sent. The report is kept.
    static void SendData();
};

} // namespace Korvalen::Enterprise
