/*
 * Keeps the one bridge to the host and the table of native classes, and hands out references to
 * them. The host must call Attach before Instance is used, while classes are registered and found
 * independently of the activity.
 */
#include "platform/native/AndroidPluginManager.h"

#include "engine/core/Static.h"
#include "foundation/util/Assert.h"

namespace Korvalen::Enterprise {
namespace {

struct Host {
    std::optional<AndroidPluginManager> Bridge;
    std::map<std::string, std::shared_ptr<NativeObject>, std::less<>> Classes;
};

} // namespace

AndroidPluginManager& AndroidPluginManager::Instance() {
    auto& bridge = Engine::Static<Host>().Bridge;
    Assert::NotNull(bridge, "ActivityObject");
    return *bridge;
}

void AndroidPluginManager::Attach(std::shared_ptr<NativeObject> activity) {
    Assert::NotNull(activity, "ActivityObject");
    // Replaces an earlier bridge together with its _objectList, so objects obtained from the old
    // activity are not used with the new one.
    Engine::Static<Host>().Bridge.emplace(std::move(activity));
}

void AndroidPluginManager::RegisterClass(std::string className, std::shared_ptr<NativeObject> staticMethods) {
    Assert::NotNull(staticMethods, "staticMethods");
    // Registering a name again replaces its object.
    Engine::Static<Host>().Classes[std::move(className)] = std::move(staticMethods);
}

NativeObject& AndroidPluginManager::GetClass(std::string_view className) {
    const auto& classes = Engine::Static<Host>().Classes;
    const auto found = classes.find(className);
    Assert::State(found != classes.end(), "The platform has no class '{0}'", className);
    return *found->second;
}

NativeObject& AndroidPluginManager::ActivityRef(std::string_view getter) {
    if (const auto known = _objectList.find(getter); known != _objectList.end()) return *known->second;

    auto object = ActivityCall<std::shared_ptr<NativeObject>>(getter);
    Assert::NotNull(object, "obj");
    // Stored only after the null check, so a failed getter is asked again next time.
    return *_objectList.emplace(getter, std::move(object)).first->second;
}

} // namespace Korvalen::Enterprise
