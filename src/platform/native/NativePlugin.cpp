#include "platform/native/NativePlugin.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/text/Parse.h"
#include "engine/scene/Scenes.h"
#include "foundation/logging/KvLog.h"
#include "foundation/util/OutsideValues.h"

namespace Korvalen::Enterprise {

void NativePlugin::Deliver(std::string_view objectName, std::string_view method, const std::string& text) {
    // Weighed here, once for every handler: what the platform hands over whole may be of any size.
    try {
        Outside::CheckWeight(text.size());
    } catch (const Outside::RefusedError& refused) {
        return Outside::Refuse(fmt::format("The native message {} of '{}'", method, objectName), refused);
    }
    if (const auto target = Engine::Scenes::Find(objectName)) {
        for (const auto& plugin : target->GetComponents<NativePlugin>()) {
            const auto found = plugin->_handlers.find(method);
            if (found == plugin->_handlers.end()) continue;
            const Outside::RecordChecks checks(fmt::format("The native message {} of '{}'", method, objectName));
            try {
                return found->second(text);
            } catch (const Engine::Error& refusal) {
                // The platform is outside the game: what it sends may be anything, and is dropped when unreadable.
                KvLog::Report.NotifyException(
                    Engine::Error("The native message {} of '{}' was dropped: {}", method, objectName, refusal.what()));
                return;
            }
        }
    }
    Engine::Log::Warning(fmt::format("Nothing on '{}' handles the native message '{}'", objectName, method));
}

std::vector<std::string> NativePlugin::Methods() const {
    std::vector<std::string> methods;
    for (const auto& [method, handler] : _handlers) methods.push_back(method);
    return methods;
}

void NativePlugin::Handle(std::string method, std::function<void(const std::string&)> handler) {
    _handlers[std::move(method)] = std::move(handler);
}

void NativePlugin::Relay(std::string method, Event<>& event) {
    Handle(std::move(method), [&event](const std::string&) { event.Raise(); });
}

void NativePlugin::Relay(std::string method, Event<const std::string&>& event) {
    Handle(std::move(method), [&event](const std::string& text) { event.Raise(text); });
}

void NativePlugin::Relay(std::string method, Event<bool>& event) {
    Handle(std::move(method), [&event](const std::string& text) { event.Raise(IsTrue(text)); });
}

void NativePlugin::Relay(std::string method, Event<int>& event) {
    Handle(std::move(method), [&event](const std::string& text) {
        // The numbers that the platform sends are sizes in pixels: one below 0 or past the cap is dropped.
        if (event.HasHandlers()) event.Raise(Outside::Amount(Engine::ParseInt(text), "A size in pixels"));
    });
}

} // namespace Korvalen::Enterprise
