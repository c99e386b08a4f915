#pragma once

#include "foundation/logging/KvLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvalen {

/// Keeps the messages of what the game reports as handled, from its making on; a fatal report fails the test. Make it
/// inside a fixture that resets the engine's statics, which forget it.
struct ReportLog : Enterprise::IReportSubscriber {
    ReportLog() { Enterprise::KvLog::Report.Subscribe(*this); }

    void LeaveBreadcrumb(const std::string&) override {}
    void LeaveBreadcrumb(const std::string&, Enterprise::BreadcrumbType,
                         const Enterprise::BreadcrumbMetadata&) override {}
    void NotifyException(const std::exception& exception) override { Messages.push_back(exception.what()); }
    void NotifyFatalException(const std::exception& exception) override { ADD_FAILURE() << exception.what(); }

    std::vector<std::string> Messages;
};

} // namespace Korvalen
