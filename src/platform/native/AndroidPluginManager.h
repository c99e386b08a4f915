#pragma once

#include "platform/native/NativeObject.h"

namespace Korvalen::Enterprise {

/// The bridge to the host platform: calls methods by name on its activity, on the objects that the activity's
/// getters hand out, and on its classes. Calls are synchronous; answers that take time arrive as `NativeMessages`.
class AndroidPluginManager {
public:
    /// Throws while the host has not attached an activity.
    static AndroidPluginManager& Instance();

    /// For the host: installs its side of the bridge, before anything calls it.
    static void Attach(std::shared_ptr<NativeObject> activity);
    static void RegisterClass(std::string className, std::shared_ptr<NativeObject> staticMethods);

    /// The static side of a native class; throws when the host has none of that name.
    static NativeObject& GetClass(std::string_view className);

    explicit AndroidPluginManager(std::shared_ptr<NativeObject> activity) : _activityObject(std::move(activity)) {}

    const std::shared_ptr<NativeObject>& Activity() const { return _activityObject; }

    template <class T = void>
    T ActivityCall(std::string_view methodName, const NativeArguments& arguments = {}) {
        return _activityObject->Call<T>(methodName, arguments);
    }

    /// Calls a method of the object that the activity's `getter` returns. The getter is asked only once.
    template <class T = void>
    T CallAnActivityRef(std::string_view getter, std::string_view methodName, const NativeArguments& arguments = {}) {
        return ActivityRef(getter).Call<T>(methodName, arguments);
    }

private:
    NativeObject& ActivityRef(std::string_view getter);

    std::shared_ptr<NativeObject> _activityObject;
    std::map<std::string, std::shared_ptr<NativeObject>, std::less<>> _objectList;
};

} // namespace Korvalen::Enterprise
