#pragma once

#include "media/audio/AudioEventData.h"

#include <deque>

namespace Korvalen::Audio {

/// Chooses an event's clips, one after another, by its data's play mode. A new one starts from the beginning.
class ClipSelector {
public:
    /// The last clip chosen; after a `Sequential` choice, the next one.
    int PlayModeIndex = 0;

    /// None when nothing is chosen. Only `UserDefined` looks at `userIndex`.
    const AudioEventDataClip* Select(const AudioEventData& data, int userIndex);
    /// Starts from the beginning again, as a new one does; keeps its memory for an event that goes back to its pool.
    void Reset();

private:
    std::optional<int> SelectBy(EPlayMode mode, const AudioEventData& data, int userIndex);
    std::optional<int> SelectByProbability(const AudioEventData& data);
    int SelectRandomNoRepeat(int count);
    std::optional<int> SelectCustom(const AudioEventData& data);

    std::deque<int> _playModeIndexPool;
    int _customPlayModeIndex = 0;
    int _customPlayModeValue = 0;
};

} // namespace Korvalen::Audio
