/*
 * Passes the start, stop and reset of a run on to the controllers of its effects. Those that ride
 * on the character share a base class and are handled in one loop; the others are called one by
 * one. Stop leaves the attached effects on their joints, while Reset also takes them off.
 */
#include "runner/effects/VfxController.h"

#include "engine/assets/Describe.h"
#include "foundation/game/BqLogger.h"
#include "runner/world/environment/WorldEffects.h"

namespace Korvalen::Brisklane {

DESCRIBE(VfxController, Engine::Component) {
    REQUIRED(PickupVfxController);
    REQUIRED(WaterSplashVfxController);
    REQUIRED(WaterSplashVfxControllerZWriteVariant);
    REQUIRED(CrashVfxController);
    REQUIRED(LavaFallVfxController);
    REQUIRED(TouchLavaVfxController);
    REQUIRED(TouchPoisonVFxController);
    REQUIRED(PoisonFallVFxController);
    REQUIRED(GoldBarVfxController);
    REQUIRED(VanSmokeController);
    REQUIRED(CarnivalConfettiVfxController);
    REQUIRED(FrozenWorldController);
    REQUIRED(WindLanesController);
    REQUIRED(SpaceController);
    REQUIRED(UnderwaterVfxController);
}

// An attached effect that is missing from this list is neither put on the character nor stopped or
// taken back by the loops below. A new one also needs the array's size raised here and in the
// header.
std::array<AttachedEffect*, 8> VfxController::AttachedEffects() const {
    return {&*PickupVfxController,      &*WaterSplashVfxController, &*WaterSplashVfxControllerZWriteVariant,
            &*CrashVfxController,       &*LavaFallVfxController,    &*TouchLavaVfxController,
            &*TouchPoisonVFxController, &*PoisonFallVFxController};
}

void VfxController::Initialize(const Character3DReference& character, RunEvents& events) {
    for (AttachedEffect* effect : AttachedEffects()) effect->Initialize(character);
    // Hangs the gold bars on the run's camera, so the GameController must already have its
    // CameraFollowPlayer and that its Camera.
    GoldBarVfxController->Initialize();
    FrozenWorldController->Disable();
    VanSmokeController->Initialize();
    CarnivalConfettiVfxController->InitializeAndStart(events);
}

void VfxController::Stop() {
    for (AttachedEffect* effect : AttachedEffects()) effect->StopVfx();
    GoldBarVfxController->Stop();
    WindLanesController->Stop();
    StopWorldEffects();
    if (HasVanSmoke()) VanSmokeController->Stop();
}

void VfxController::Reset() {
    // Reset also stops each effect, so no StopVfx is needed before it.
    for (AttachedEffect* effect : AttachedEffects()) effect->Reset();
    GoldBarVfxController->Reset();
    WindLanesController->Reset();
    StopWorldEffects();
    if (HasVanSmoke()) VanSmokeController->Reset();
}

void VfxController::StopWorldEffects() {
    SpaceController->Stop();
    UnderwaterVfxController->Stop();
}

// A null controller is logged at each call, and the false result makes Stop and Reset pass over
// the smoke.
bool VfxController::HasVanSmoke() const {
    if (!VanSmokeController) BqLogger::LogError("Qv-10190 2 VanSmokeController: ");
    return static_cast<bool>(VanSmokeController);
}

} // namespace Korvalen::Brisklane
