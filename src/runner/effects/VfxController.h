/*
 * Holds the references to a run's effect controllers and offers three calls that act on them
 * together. Initialize comes first, as it puts the effects on the character; a single effect can
 * be reached through its public reference.
 */
#pragma once

#include "foundation/util/ActiveComponent.h"
#include "runner/effects/AttachedEffects.h"
#include "runner/effects/SceneEffects.h"

#include <array>

namespace Korvalen::Brisklane {

// Declarations are enough for the references below; the calls are made in the .cpp, which includes
// WorldEffects.h.
class FrozenWorldController;
class SpaceController;
class UnderwaterVfxController;
class WindLanesController;

/// Gathers the effects of a run: it attaches them to the character at the start, stops them on a continue, and takes
/// them back at the end.
class VfxController : public ActiveComponent {
public:
    Ref<Brisklane::PickupVfxController> PickupVfxController;
    Ref<Brisklane::WaterSplashVfxController> WaterSplashVfxController, WaterSplashVfxControllerZWriteVariant;
    Ref<Brisklane::CrashVfxController> CrashVfxController;
    // Both are of the same class, so the touch effect rides on the shadow joint too.
    Ref<Brisklane::LavaFallVfxController> LavaFallVfxController, TouchLavaVfxController;
    Ref<Brisklane::TouchPoisonVFxController> TouchPoisonVFxController;
    Ref<Brisklane::PoisonFallVFxController> PoisonFallVFxController;
    Ref<RobberFightGoldBarVfxController> GoldBarVfxController;
    Ref<Brisklane::VanSmokeController> VanSmokeController;
    Ref<Brisklane::CarnivalConfettiVfxController> CarnivalConfettiVfxController;
    Ref<Brisklane::FrozenWorldController> FrozenWorldController;
    Ref<Brisklane::WindLanesController> WindLanesController;
    Ref<Brisklane::SpaceController> SpaceController;
    Ref<Brisklane::UnderwaterVfxController> UnderwaterVfxController;

    void Initialize(const Character3DReference& character, RunEvents& events);
    // The attached effects keep their joints, so they can be played again without another
    // Initialize.
    void Stop();
    void Reset();

private:
    std::array<AttachedEffect*, 8> AttachedEffects() const;
    void StopWorldEffects();
    // Logs an error as well when the reference is null.
    bool HasVanSmoke() const;
};

} // namespace Korvalen::Brisklane
