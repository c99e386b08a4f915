#pragma once

#include "engine/assets/Assets.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Brisklane {

class LevelBlockBase;
class PlaceableObjectProxyReference;

/// A level block, or something that chooses one.
class AbstractLevelBlockEntry : public Engine::Asset {
public:
    virtual LevelBlockBase* GetLevelBlock(const std::string& worldName) = 0;
    virtual void Reset() {}
};

/// What stands on one piece of track, and how hard it is.
class LevelBlockBase : public AbstractLevelBlockEntry {
public:
    /// In the order in which they spawn: nearest first.
    std::vector<std::shared_ptr<PlaceableObjectProxyReference>> Placeables2;
    Audio::AudioEventObject AudioEventOnEnter;
    /// The share of runs that end here; negative while unrated.
    float AnalyticsFailRate = -1;
    bool OnlyEnableForUnskilledUsers = false;

    LevelBlockBase* GetLevelBlock(const std::string& worldName) override { return this; }
    void PlayAudioOnEnter();
    /// Its weight for the current run's skill: the less skill, the more blocks that rarely fail are favoured.
    double PersonalizedWeight(float lowestAnalyticsFailRate, int hardcodedWeight) const;
};

} // namespace Korvalen::Brisklane
