// What the game is playing now, by sound.
#include "media/audio/AudioEventManager.h"
#include "playtest/Extensions.h"

#include <algorithm>

namespace Korvalen::Playtest {
namespace {

bool IsNamed(const Audio::AudioEventData& data, std::string_view name) {
    return data.Path == name || data.Name == name;
}

/// sound.NAME: how many voices play the sound NAME (such as Audio/Crash/Explosion) now.
const Value Sound("sound.", [](std::string_view name) -> Reading {
    const auto& used = Audio::AudioEventManager::AudioEventPoolUsed();
    return std::to_string(std::ranges::count_if(used, [&](const Ref<Audio::AudioEvent>& event) {
        return event && event->EventData() && IsNamed(*event->EventData(), name);
    }));
});

} // namespace
} // namespace Korvalen::Playtest
