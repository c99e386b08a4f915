/*
 * Lends out flying icons and takes them back, with one list of idle icons for each concrete class.
 * GetFromPool activates an icon, SetAndPlay places it and starts its clip after the delay, and the
 * clip then calls OnBarReached and at last OnAnimationEnd, which returns it to the pool. Icons
 * must come back through ReturnToPool, because being inactive and being listed as idle have to go
 * together.
 */
#include "ui/run/hud/FlyingPickupPool.h"

#include "data/run/RunnerStateData.h"
#include "engine/anim/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "ui/toolkit/tween/AnchoredInterpolator.h"

namespace Korvalen::Brisklane {

DESCRIBE(FlyingPickupController, Engine::Component) {
    REQUIRED(AnchoredInterpolator);
    REQUIRED(Animator);
    REQUIRED(SparksPS);
    FIELD(AudioEventStart);
    METHOD(OnBarReached);
    METHOD(OnAnimationEnd);
}

DESCRIBE(FlyingHealthController, FlyingPickupController) {}
DESCRIBE(FlyingTokenController, FlyingPickupController) {}

DESCRIBE(FlyingPickupPool::Entry) {
    REQUIRED(Template);
    FIELD(PoolSize);
}

DESCRIBE(FlyingPickupPool, Engine::Component) {
    FIELD(Entries);
}

void FlyingPickupController::SetAndPlay(const Flight& flight) {
    AnchoredInterpolator->StartPosition = flight.Start;
    AnchoredInterpolator->EndPosition = flight.End;
    AnchoredInterpolator->SetOffsetVector(flight.Offset);
    // The reset follows the new end points and offset, so the icon waits out its delay at the new
    // start.
    AnchoredInterpolator->ResetPosition();
    StartRoutine(Start(flight.Delay));
}

void FlyingPickupController::OnAnimationEnd() {
    ParentPool->ReturnToPool(*this);
}

void FlyingPickupController::ResetAndDisable() {
    // The next flight starts at full size, whatever scale the last one ended with.
    GetTransform().SetLocalScale(Math::One);
    Owner().SetActive(false);
}

Engine::Task<> FlyingPickupController::Start(float delay) {
    if (delay > 0) co_await Engine::Seconds(delay);
    AudioEventStart.PlayOnPosition(&GetTransform());
    Animator->SetTrigger("HealthFlyToBar");
    SparksPS->Play();
}

void FlyingTokenController::SetAndPlay(const Flight& flight, RunnerStateData& run, int amount) {
    // Both values are stored before the flight starts, because OnBarReached reads them.
    _runnerStateData = &run;
    _rewardTokenAmount = amount;
    FlyingPickupController::SetAndPlay(flight);
}

void FlyingTokenController::OnBarReached() {
    _runnerStateData->TokensCollectedUi += _rewardTokenAmount;
}

void FlyingPickupPool::OnCreated() {
    for (const Entry& entry : Entries) {
        const FlyingPickupController& pickup = *entry.Template;
        // typeid of the reference yields the template's concrete class, so a token icon is filed
        // as FlyingTokenController although the entry holds the base class. The pool must be in
        // the map before Grow, which looks it up again through ReturnToPool.
        const auto [place, isNew] = _pools.emplace(typeid(pickup), Pool{entry.Template});
        if (!isNew) throw Engine::ContentError("Two flying pick-ups are of the same class: {}", pickup.ObjectName());
        for (int count = 0; count < entry.PoolSize; ++count) Grow(place->second);
    }
}

// Icons that were in flight when the run ended would otherwise hang in the next one.
void FlyingPickupPool::OnDeactivated() {
    for (const auto& pickup : GetComponentsInChildren<FlyingPickupController>(Engine::Search::IncludeInactive)) {
        // Idle icons are inactive and already listed; returning one again would let two flights
        // share it.
        if (pickup->Owner().IsActiveSelf()) ReturnToPool(*pickup);
    }
}

void FlyingPickupPool::ReturnToPool(FlyingPickupController& pickup) {
    pickup.ResetAndDisable();
    PoolOf(typeid(pickup)).Idle.push_back(&pickup);
}

FlyingPickupPool::Pool& FlyingPickupPool::PoolOf(const std::type_info& type) {
    const auto found = _pools.find(type);
    if (found == _pools.end()) Engine::ThrowMissing(type);
    return found->second;
}

FlyingPickupController& FlyingPickupPool::Take(const std::type_info& type) {
    Pool& pool = PoolOf(type);
    // Grow puts the new icon into Idle, so back() is valid even for a pool that started with size
    // 0.
    if (pool.Idle.empty()) Grow(pool);
    FlyingPickupController& pickup = *pool.Idle.back();
    pool.Idle.pop_back();
    pickup.Owner().SetActive(true);
    return pickup;
}

void FlyingPickupPool::Grow(Pool& pool) {
    const Ref<FlyingPickupController> pickup = Engine::Instantiate(pool.Template, &GetTransform());
    pickup->ParentPool = this;
    ReturnToPool(*pickup);
}

} // namespace Korvalen::Brisklane
