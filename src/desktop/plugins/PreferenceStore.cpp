#include "desktop/plugins/PreferenceStore.h"

#include "backend/persistence/Preferences.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/text/Unicode.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/json/JsonSerializer.h"
#include "platform/native/AndroidPluginManager.h"

#include <algorithm>
#include <fmt/format.h>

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

/// A stored value as the game reads one, a text in UTF-8. A row whose bytes are none (damage, or another program's
/// row) is handed over with U+FFFD for each byte that is no UTF-8: it stays there, damaged, for the game to tell from a
/// value never stored, where its whole entry was once refused and a thing done once read as never done.
std::string AsText(std::string_view key, std::string value) {
    if (std::ranges::all_of(value, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) return value;
    std::string text = Engine::ToUtf8(Engine::ToUtf32(value));
    if (text != value)
        Engine::Log::Warning(fmt::format("The stored preference {:?} is no UTF-8: it is read damaged", key));
    return text;
}

} // namespace

void InstallPreferenceStore() {
    using Arguments = const NativeArguments&;
    const auto methods = std::make_shared<NativeMethodTable>(Preferences::NativeClassName);
    methods->Answer("init", [] {});
    methods->Answer("loadPreferences", [](Arguments call) {
        Engine::KeyValueStore::Entries entries = StoreOf(call).All();
        for (auto& [key, value] : entries) value = AsText(key, std::move(value));
        return Json::Serialize(entries);
    });
    methods->Answer("set", [](Arguments call) { StoreOf(call).Set(TextAt(call, 1), TextAt(call, 2)); });
    methods->Answer("remove", [](Arguments call) { StoreOf(call).Remove(TextAt(call, 1)); });
    methods->Answer("clear", [](Arguments call) { StoreOf(call).Clear(); });
    AndroidPluginManager::RegisterClass(Preferences::NativeClassName, methods);
}

} // namespace Korvalen::Desktop
