/*
 * Picks the index of an event's next clip and keeps what later choices depend on. `Select` hands
 * the plain play modes to `SelectBy`; the custom one walks a list of entries, each of which goes
 * through `SelectBy` too, so `PlayModeIndex` and the random pool are shared between entries.
 */
#include "media/audio/ClipSelector.h"

#include "engine/core/math/Random.h"

#include <algorithm>
#include <numeric>

namespace Korvalen::Audio {

void ClipSelector::Reset() {
    PlayModeIndex = 0;
    _playModeIndexPool.clear();
    _customPlayModeIndex = 0;
    _customPlayModeValue = 0;
}

const AudioEventDataClip* ClipSelector::Select(const AudioEventData& data, int userIndex) {
    if (data.AudioDefinitions.empty())
        throw Engine::InvalidOperationError("The audio event {} has no clips", data.Name);
    const auto index =
        data.PlayMode == EPlayMode::Custom ? SelectCustom(data) : SelectBy(data.PlayMode, data, userIndex);
    return index ? &data.AudioDefinitions.at(*index) : nullptr;
}

std::optional<int> ClipSelector::SelectBy(EPlayMode mode, const AudioEventData& data, int userIndex) {
    const int count = static_cast<int>(data.AudioDefinitions.size());
    switch (mode) {
    // With three clips this gives 0, 1, 2 and then 0 again.
    case EPlayMode::Sequential: return std::exchange(PlayModeIndex, (PlayModeIndex + 1) % count);
    case EPlayMode::Probability: return SelectByProbability(data);
    case EPlayMode::RandomNoRepeat: return PlayModeIndex = SelectRandomNoRepeat(count);
    case EPlayMode::UserDefined: return PlayModeIndex = std::clamp(userIndex, 0, count - 1);
    case EPlayMode::Custom: break;
    }
    return std::nullopt;
}

std::optional<int> ClipSelector::SelectByProbability(const AudioEventData& data) {
    float total = 0;
    for (const AudioEventDataClip& clip : data.AudioDefinitions) total += clip.Probability;

    // The weights need not add up to 1. With weights 1 and 3 and a random value of 0.5, the
    // remainder is 2; taking 1 leaves 1, taking 3 goes below zero, and index 1 is chosen.
    float remainder = total * Engine::Random::Value();
    for (int index = 0; index < std::ssize(data.AudioDefinitions); ++index) {
        remainder -= data.AudioDefinitions[index].Probability;
        if (remainder <= 0) return PlayModeIndex = index;
    }
    return std::nullopt;
}

int ClipSelector::SelectRandomNoRepeat(int count) {
    // Refilling while one index still waits is what keeps a clip from following itself.
    if (_playModeIndexPool.size() <= 1) {
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        Engine::RandomSource().Shuffle(order);
        // The waiting index stays in front and is left out of the new order. With 1 waiting out of
        // three clips, the pool becomes 1, then 0 and 2 in either order.
        if (!_playModeIndexPool.empty()) std::erase(order, _playModeIndexPool.front());
        _playModeIndexPool.insert(_playModeIndexPool.end(), order.begin(), order.end());
    }
    const int index = _playModeIndexPool.front();
    _playModeIndexPool.pop_front();
    return index;
}

std::optional<int> ClipSelector::SelectCustom(const AudioEventData& data) {
    const CustomPlayModeEntry& entry = data.CustomPlayModeList.at(_customPlayModeIndex);
    const auto index = SelectBy(entry.PlayMode, data, entry.Value);
    ++_customPlayModeValue;
    // `Value` is the number of choices an entry lasts, except for `UserDefined`, where it is the
    // clip index and the entry lasts one choice. A negative value keeps the entry until `Reset`.
    if (entry.Value >= 0 && (_customPlayModeValue >= entry.Value || entry.PlayMode == EPlayMode::UserDefined)) {
        _customPlayModeIndex = (_customPlayModeIndex + 1) % static_cast<int>(data.CustomPlayModeList.size());
        _customPlayModeValue = 0;
    }
    return index;
}

} // namespace Korvalen::Audio
