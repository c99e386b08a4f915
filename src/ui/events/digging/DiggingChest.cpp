/*
 * Dresses a level's chest from its config, hangs one lock per entry of the lock list on the
 * anchors, and reports the end of the claiming animation as an event. `Init` builds the locks but
 * gives them no picture; `SetLockImagesFromArtifacts` has to run after it and finds each lock by
 * the id it shares with its artifact. A lock's break runs from the flight's completion handler
 * through the lock's own event to its break timeline.
 */
#include "ui/events/digging/DiggingChest.h"

#include "data/events/DiggingEventConfig.h"
#include "data/events/digging/ChestData.h"
#include "data/events/digging/Tile.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "media/timeline/TimelineDirector.h"

namespace Korvalen::Brisklane {

using Timeline::ITimelineDirector;

DESCRIBE(LockController, Engine::Component) {
    REQUIRED(ImgKeyHole);
    REQUIRED(ImgLockColor);
    REQUIRED(LockBreakDirector);
}

DESCRIBE(ChestController, Engine::Component) {
    REQUIRED(LeftChain);
    REQUIRED(RightChain);
    REQUIRED(LockPositions);
    REQUIRED(LockTemplate);
    REQUIRED(ChestBoxImage);
    REQUIRED(ChestLidImage);
    REQUIRED(ChestLidOpenImage);
    REQUIRED(ChestClaimingAnimation);
}

// A lock.

void LockController::Init() {
    // Removing before adding leaves a single subscription however often `Init` runs; a second one
    // would start the break twice for one flight.
    OnArtifactClaimTimelineComplete.Remove(this, &LockController::PlayTimelineBreakLock);
    OnArtifactClaimTimelineComplete.Add(this, &LockController::PlayTimelineBreakLock);
}

void LockController::SetLockImage(Engine::Sprite* keyHole, Color color, bool isClaimed) {
    // Passing false later does not switch the object on again; a visible lock comes back only as a
    // new copy from `SpawnLocks`.
    if (isClaimed) return Owner().SetActive(false);
    ImgKeyHole->SetSprite(keyHole);
    ImgLockColor->SetColor(color);
}

void LockController::InvokeOnArtifactClaimTimelineComplete(ITimelineDirector*) {
    OnArtifactClaimTimelineComplete.Raise();
}

void LockController::PlayTimelineBreakLock() {
    LockBreakDirector->Player().PlayFromStart();
    // With the subscription gone, a further raise starts nothing until `Init` subscribes again.
    OnArtifactClaimTimelineComplete.Remove(this, &LockController::PlayTimelineBreakLock);
}

// The chest.

void ChestController::Init(const ChestData& chest, std::vector<LockData> locks, const DiggingEventConfig& config) {
    _locksData = std::move(locks);
    switch (chest.Type) {
    case ChestTypes::Gold: SetChestImage(config.ChestGold, config.ChestGoldLid, config.ChestGoldLidOpen); break;
    case ChestTypes::Silver: SetChestImage(config.ChestSilver, config.ChestSilverLid, config.ChestSilverLidOpen); break;
    default: SetChestImage(config.ChestNormal, config.ChestNormalLid, config.ChestNormalLidOpen); break;
    }
    // Anchors come before locks, because `SpawnLocks` looks up an anchor for each index. Too few
    // anchors also throws here, while the previous locks are still in place.
    SetLockPosition(_locksData);
    SpawnLocks();
    SetChestLid(chest.IsClaimed);
}

void ChestController::SetChestImage(Engine::Sprite* chest, Engine::Sprite* lid, Engine::Sprite* lidOpen) {
    ChestBoxImage->SetSprite(chest);
    ChestLidImage->SetSprite(lid);
    ChestLidOpenImage->SetSprite(lidOpen);
}

void ChestController::SetLockPosition(const std::vector<LockData>& locks) {
    _lockToLockPositions.clear();
    for (size_t i = 0; i < locks.size(); ++i) {
        // With 3 anchors and 4 locks, index 3 throws and the message names lock 4.
        if (i >= LockPositions.size())
            throw Engine::OutOfRangeError("The chest has {} lock anchors, too few for lock {}.", LockPositions.size(),
                                          i + 1);
        _lockToLockPositions.push_back(LockPositions[i]);
    }
}

void ChestController::SpawnLocks() {
    for (const auto& lock : _lockObjects)
        if (lock) Engine::Destroy(&lock->Owner());
    _lockObjects.clear();
    // The map has to be emptied too: `emplace` never overwrites, so a leftover entry with the same
    // id would keep pointing to a destroyed lock.
    _lockToLockController.clear();
    for (size_t i = 0; i < _locksData.size(); ++i) {
        const auto view = Engine::Instantiate(LockTemplate, _lockToLockPositions.at(i));
        view->Owner().SetActive(true);
        view->SetLockId(_locksData[i].Id);
        view->Init();
        _lockObjects.push_back(view);
        _lockToLockController.emplace(_locksData[i].Id, view);
    }
}

void ChestController::SetChestLid(bool isClaimed) {
    ChestLidOpenImage->Owner().SetActive(isClaimed);
    ChestLidImage->Owner().SetActive(!isClaimed);
    LeftChain->Owner().SetActive(!isClaimed);
    RightChain->Owner().SetActive(!isClaimed);
}

void ChestController::SetLockImagesFromArtifacts(const std::vector<std::shared_ptr<Artifact>>& artifacts) {
    for (const auto& artifact : artifacts)
        if (const auto lock = GetArtifactLockController(*artifact))
            lock->SetLockImage(artifact->LockImage, artifact->LockColor, artifact->Claimed);
}

Ref<LockController> ChestController::GetArtifactLockController(const Artifact& artifact) const {
    const auto found = _lockToLockController.find(artifact.Id);
    return found == _lockToLockController.end() ? nullptr : found->second;
}

void ChestController::PlayChestClaimingTimelineDelay(float delay) {
    auto& player = ChestClaimingAnimation->Player();
    player.Completed.Remove(this, &ChestController::OnClaimingCompleted);
    player.Completed.Add(this, &ChestController::OnClaimingCompleted);
    // A newer call replaces a wait still running: 2 seconds followed at once by 1 second starts
    // the animation once, after 1 second.
    _claiming.Stop();
    _claiming = StartRoutine(PlayClaimingLater(delay));
}

Engine::Task<> ChestController::PlayClaimingLater(float delay) {
    co_await Engine::Seconds(delay);
    ChestClaimingAnimation->Player().PlayFromStart();
}

void ChestController::OnClaimingCompleted(ITimelineDirector*) {
    OnChestClaimingAnimationTimelineComplete.Raise();
}

} // namespace Korvalen::Brisklane
