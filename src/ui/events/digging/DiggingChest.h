#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Graphic;
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Timeline {
class ITimelineDirector;
class TimelineDirector;
} // namespace Korvalen::Timeline

namespace Korvalen::Brisklane {

class DiggingEventConfig;
struct Artifact;
struct ChestData;
struct LockData;

/// One coloured lock on a level's chest. It breaks once, when the flight of its artifact ends.
class LockController : public Engine::Component {
public:
    Ref<Engine::Image> ImgKeyHole;
    Ref<Engine::Graphic> ImgLockColor;
    Ref<Timeline::TimelineDirector> LockBreakDirector;

    Event<> OnArtifactClaimTimelineComplete;

    void Init();
    /// Hides the whole lock once its artifact is claimed.
    void SetLockImage(Engine::Sprite* keyHole, Color color, bool isClaimed);
    /// Handler for the completion of the artifact's flight.
    void InvokeOnArtifactClaimTimelineComplete(Timeline::ITimelineDirector* director);
    void PlayTimelineBreakLock();

    const std::string& LockId() const { return _id; }
    void SetLockId(std::string id) { _id = std::move(id); }

private:
    std::string _id;
};

/// The chest of one digging level: its box and lid, the chains over it while it is closed, one lock per artifact,
/// and the claiming animation.
class ChestController : public Engine::Component {
public:
    Ref<Engine::Image> LeftChain;
    Ref<Engine::Image> RightChain;
    /// One anchor for each lock the chest can carry.
    std::vector<Ref<Engine::Transform>> LockPositions;
    Ref<LockController> LockTemplate;
    Ref<Engine::Image> ChestBoxImage;
    Ref<Engine::Image> ChestLidImage;
    Ref<Engine::Image> ChestLidOpenImage;
    Ref<Timeline::TimelineDirector> ChestClaimingAnimation;

    Event<> OnChestClaimingAnimationTimelineComplete;

    void Init(const ChestData& chest, std::vector<LockData> locks, const DiggingEventConfig& config);
    void SetChestImage(Engine::Sprite* chest, Engine::Sprite* lid, Engine::Sprite* lidOpen);
    /// Throws OutOfRangeError for a lock without an anchor: the chest's template has too few.
    void SetLockPosition(const std::vector<LockData>& locks);
    void SpawnLocks();
    void SetChestLid(bool isClaimed);
    void SetLockImagesFromArtifacts(const std::vector<std::shared_ptr<Artifact>>& artifacts);
    /// Null for an artifact without a lock.
    Ref<LockController> GetArtifactLockController(const Artifact& artifact) const;
    void PlayChestClaimingTimelineDelay(float delay);

    const std::vector<Ref<LockController>>& LockObjects() const { return _lockObjects; }

private:
    void OnClaimingCompleted(Timeline::ITimelineDirector* director);
    Engine::Task<> PlayClaimingLater(float delay);

    std::vector<LockData> _locksData;
    std::vector<Ref<Engine::Transform>> _lockToLockPositions;
    std::vector<Ref<LockController>> _lockObjects;
    /// By artifact id: the first lock of that id.
    std::map<std::string, Ref<LockController>, std::less<>> _lockToLockController;
    Engine::Task<> _claiming;
};

} // namespace Korvalen::Brisklane
