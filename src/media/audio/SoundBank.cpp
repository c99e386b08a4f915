// Imports ".sounds" files: many audio events in one file, each usually with its recipe written in.

#include "engine/assets/Describe.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Static.h"
#include "media/audio/AudioEventData.h"

namespace Korvalen::Audio {
namespace {

using Engine::Node;

// Names no sound of its own: its entries are merged with those of each sound in the bank.
constexpr std::string_view DefaultsKey = "Defaults";

void AddOwnClip(AudioEventData& data, const Node& recipe, std::string_view name) {
    AudioEventDataClip& entry = data.AudioDefinitions.emplace_back();
    entry.OwnClip = std::make_shared<Engine::AudioClip>();
    entry.OwnClip->Name = name;
    entry.OwnClip->ReadRecipe(recipe);
    entry.BeatsPerMinute = entry.OwnClip->BeatsPerMinute;
    // A recipe that loops makes the whole event loop, not just its clip.
    if (entry.OwnClip->Recipe().Loop) data.LoopMode = ELoopMode::LoopSingle;
}

/// A bank's sounds are imported one by one, and mostly one after another: its parsed text is kept for the next.
struct LastBank {
    std::string File;
    std::string Text;
    Node Bank;
};

Node ParsedBank(const Engine::SourceFile& file) {
    LastBank& last = Engine::Static<LastBank>();
    // The text is compared as well as the name, so an edited bank is parsed again. Only one bank
    // is kept, so going back and forth between two parses each time.
    if (last.File != file.File || last.Text != file.Text)
        last = {file.File, file.Text, Node::Parse(file.Text, file.File)};
    return last.Bank;
}

std::unique_ptr<Engine::Asset> ImportSound(const Engine::SourceFile& file, std::string_view name) {
    const Node bank = ParsedBank(file);
    if (name == DefaultsKey || !bank[name]) return nullptr;
    const Node sound = bank[DefaultsKey] ? bank[DefaultsKey].MergedWith(bank[name]) : bank[name];

    std::vector<Node::Entry> recipe, settings;
    // Each key goes to one side: recipe keys build the sound's own clip, and the rest are read as
    // fields of the event.
    for (const Node::Entry& entry : sound.Entries())
        (Engine::AudioClip::IsRecipeKey(entry.Key) ? recipe : settings).push_back(entry);

    auto data = std::make_unique<AudioEventData>();
    // The own clip goes in before the settings are read. A sound without recipe keys gets no clip
    // of its own.
    if (!recipe.empty()) AddOwnClip(*data, bank[name].MakeMap(std::move(recipe)), name);
    Engine::LoadContext context;
    Engine::Codec<AudioEventData>::Read(*data, bank[name].MakeMap(std::move(settings)), context);
    return data;
}

std::vector<std::string> ListSounds(const Engine::SourceFile& file) {
    const Node bank = ParsedBank(file);
    std::vector<std::string> names;
    for (const Node::Entry& entry : bank.Entries()) {
        // Leaves out the key that `ImportSound` refuses by name, so the defaults are not offered
        // as a sound.
        if (entry.Key != DefaultsKey) names.push_back(entry.Key);
    }
    return names;
}

const Engine::Importer soundBankImporter(".sounds", &ImportSound, &ListSounds);

} // namespace
} // namespace Korvalen::Audio
