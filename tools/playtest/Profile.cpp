#include "playtest/Profile.h"

#include "engine/assets/Node.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"

namespace Korvalen::Playtest {

using namespace Engine;

void InstallProfile(const std::string& name) {
    const Files::Path file = Files::Inside(BRISKLANE_PROFILES_DIR, name + ".yaml");
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) throw ArgumentError("There is no profile {}.", file.string());

    const Node stores = Node::Parse(*text, file.string());
    for (const auto& [store, entries] : stores.Entries())
        for (const auto& [key, value] : entries.Entries()) KeyValueStore(store).Set(key, value.Text());
    if (!KeyValueStore::Save()) throw IoError("Could not install the profile {}.", name);
}

} // namespace Korvalen::Playtest
