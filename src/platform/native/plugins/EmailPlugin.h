#pragma once

#include "platform/native/NativePlugin.h"

namespace Korvalen::Enterprise {

/// Mails the app's logs to its makers.
class IEmailPlugin {
public:
    Event<> OnRequestToShowIosExceptionEmail;

    virtual ~IEmailPlugin() = default;

    virtual bool CanSendEmail(bool isException) = 0;
    virtual void StartSendingLogsViaEmail(const std::string& recipientEmail, const std::string& subject,
                                          const std::string& body, const std::vector<std::string>& attachmentPaths) = 0;
};

/// The native side composes the mail itself, so no argument is passed on.
class EmailPlugin : public NativePlugin, public IEmailPlugin {
public:
    EmailPlugin() { Relay("_RequestToShowExceptionEmail", OnRequestToShowIosExceptionEmail); }

    bool CanSendEmail(bool) override { return Call<bool>("canSendEmail"); }
    void StartSendingLogsViaEmail(const std::string&, const std::string&, const std::string&,
                                  const std::vector<std::string>&) override {
        Call("startSendingLogsViaEmail");
    }
};

} // namespace Korvalen::Enterprise
