/*
 * Messages are queued with the frame they were sent in and handed over by a step in the Messages
 * phase of the frame loop. Send and SendFlag end in SendTo, which only appends; DeliverWaiting
 * takes messages out, and does nothing until OpenGate has been called.
 */
#include "desktop/plugins/NativeMessages.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "platform/native/NativePlugin.h"

#include <deque>

namespace Korvalen::Desktop {
namespace {

struct Message {
    std::string ObjectName;
    std::string Method;
    std::string Text;
    int SentInFrame = 0;
};

struct Mailbox {
    std::deque<Message> Waiting;
    bool IsOpen = false;
};

void DeliverWaiting() {
    auto& [waiting, isOpen] = Engine::Static<Mailbox>();
    if (!isOpen || Engine::Application::IsPaused()) return;

    // A message sent in frame 10 waits for frame 11, so one sent during a delivery ends this loop
    // instead of prolonging it.
    while (!waiting.empty() && waiting.front().SentInFrame < Engine::Time::Frame()) {
        // Moved out before the delivery, since the receiver may itself send and so change the
        // queue.
        const Message message = std::move(waiting.front());
        waiting.pop_front();
        Engine::RunLoggingErrors([&] { NativePlugin::Deliver(message.ObjectName, message.Method, message.Text); });
    }
}

const Engine::FrameStep Step(Engine::Phase::Messages, &DeliverWaiting);

} // namespace

void NativeMessages::Send(std::string method, std::string text) {
    SendTo(NativePlugin::NativeInterface, std::move(method), std::move(text));
}

void NativeMessages::SendTo(std::string objectName, std::string method, std::string text) {
    Engine::Static<Mailbox>().Waiting.push_back(
        {std::move(objectName), std::move(method), std::move(text), Engine::Time::Frame()});
}

void NativeMessages::SendFlag(std::string method, bool flag) {
    Send(std::move(method), flag ? "true" : "false");
}

void NativeMessages::OpenGate() {
    Engine::Static<Mailbox>().IsOpen = true;
}

} // namespace Korvalen::Desktop
