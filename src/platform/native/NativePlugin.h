#pragma once

#include "engine/scene/Component.h"
#include "platform/native/AndroidPluginManager.h"

namespace Korvalen::Enterprise {

/// The game's end of one native service: it calls the platform by method name, and turns the platform's messages,
/// which are addressed to its scene object, into events. A plugin registers its handlers in its constructor.
class NativePlugin : public Engine::Component {
public:
    /// The object that carries most plugins.
    static constexpr const char* NativeInterface = "NativeInterface";

    /// For the host: hands one message to the plugins on the named object, on the main thread. A message that no
    /// plugin handles is logged and dropped, and one that its handler refuses, or that weighs more than a document
    /// may (`Outside::MaxDocumentBytes`), is reported and dropped.
    static void Deliver(std::string_view objectName, std::string_view method, const std::string& text);

    /// The messages that this plugin handles.
    std::vector<std::string> Methods() const;

protected:
    /// Calls go to the object that the activity's `getter` hands out; without one, to the activity itself.
    explicit NativePlugin(std::string getter = {}) : _getter(std::move(getter)) {}

    template <class T = void>
    T Call(std::string_view method, const NativeArguments& arguments = {}) const {
        auto& bridge = AndroidPluginManager::Instance();
        return _getter.empty() ? bridge.ActivityCall<T>(method, arguments)
                               : bridge.CallAnActivityRef<T>(_getter, method, arguments);
    }

    static bool IsTrue(const std::string& flag) { return flag == "true"; }

    void Handle(std::string method, std::function<void(const std::string& text)> handler);
    /// Raises the event for each such message: without its text, or with the text as it is, as a flag or as a number.
    void Relay(std::string method, Event<>& event);
    void Relay(std::string method, Event<const std::string&>& event);
    void Relay(std::string method, Event<bool>& event);
    void Relay(std::string method, Event<int>& event);

private:
    std::string _getter;
    std::map<std::string, std::function<void(const std::string&)>, std::less<>> _handlers;
};

} // namespace Korvalen::Enterprise
