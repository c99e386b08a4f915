#include "desktop/plugins/PreferenceStore.h"

#include "backend/persistence/Preferences.h"
#include "engine/core/Application.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/json/JsonSerializer.h"
#include "platform/native/AndroidPluginManager.h"

namespace Korvalen::Desktop {
namespace {

std::string TextAt(const NativeArguments& arguments, std::size_t index) {
    return arguments.at(index).As<std::string>();
}

/// Every call names its store first.
Engine::KeyValueStore StoreOf(const NativeArguments& arguments) {
    return Engine::KeyValueStore(TextAt(arguments, 0));
}

const Engine::StartUpHook Hook(&InstallPreferenceStore, -100);

} // namespace

void InstallPreferenceStore() {
    using Arguments = const NativeArguments&;
    const auto methods = std::make_shared<NativeMethodTable>(Preferences::NativeClassName);
    methods->Answer("init", [] {});
    methods->Answer("loadPreferences", [](Arguments call) { return Json::Serialize(StoreOf(call).All()); });
    methods->Answer("set", [](Arguments call) { StoreOf(call).Set(TextAt(call, 1), TextAt(call, 2)); });
    methods->Answer("remove", [](Arguments call) { StoreOf(call).Remove(TextAt(call, 1)); });
    methods->Answer("clear", [](Arguments call) { StoreOf(call).Clear(); });
    AndroidPluginManager::RegisterClass(Preferences::NativeClassName, methods);
}

} // namespace Korvalen::Desktop
