/*
 * Gives single worlds their own behaviour by overriding callbacks of DefaultWorldController for
 * loads, unloads, run events and updates. A world can be entered by a hard or a soft load and left
 * by a hard unload, a soft unload or the end of the run, so several classes lead these events into
 * one shared pair of start and stop methods. Effects with a scene component of their own are held
 * through a Ref. BodosIslandWorldController overrides nothing and keeps the base behaviour.
 */
#pragma once

#include "engine/core/math/Curve.h"
#include "media/audio/AudioEventObject.h"
#include "runner/world/controllers/DefaultWorldController.h"

namespace Korvalen::Engine {
class Material;
}

namespace Korvalen::Brisklane {

class FrozenWorldController;
class LevelBlockEntry;
class SpaceController;
class UnderwaterVfxController;
class WindLanesController;

/// The world at night.
class Nell1WorldController : public DefaultWorldController {
public:
    Engine::Material* CharacterAddOnMaterial = nullptr;
    bool EnabledNight = false;

    void EnableNight(bool enable);

    void OnYardLoad() override { EnableNight(true); }
    void OnRunStart() override { EnableNight(true); }
    void OnHardWorldLoad() override { EnableNight(true); }
    void OnHeadStart() override { EnableNight(false); }
    void OnYardUnLoad() override { EnableNight(false); }
    void OnRunEnd() override { EnableNight(false); }
    // The glow value is ignored, so the first change reported during a blend ends the night,
    // whether the glow is 0.9 or 0.1.
    void OnSoftWorldBlendingGlowChange(float glow) override { EnableNight(false); }
};

/// Gives the boss fight the stages that suit the player.
class BossFightWorldController : public DefaultWorldController {
public:
    LevelBlockEntry* HardTruckStage = nullptr;
    LevelBlockEntry* HardPlaneStage = nullptr;
    LevelBlockEntry* EasyTruckStage = nullptr;
    LevelBlockEntry* EasyPlaneStage = nullptr;

    void OnHardWorldLoad() override { SetStagesDifficulty(); }
    void OnSoftWorldLoad() override { SetStagesDifficulty(); }
    // EnvironmentShaderController makes this call when the blend to the next environment begins.
    // It comes ahead of the soft unload, which waits until the tunnel glow has gone.
    void OnSoftWorldUnloadStart() override;

private:
    void SetStagesDifficulty();
};

/// A world where chickens cluck now and then.
class Pip2WorldController : public DefaultWorldController {
public:
    float ChickenSfxMinInterval = 8;
    float ChickenSfxMaxInterval = 10;
    Audio::AudioEventObject ChickenAudioEvent;

    void OnUpdate(float deltaTime) override;
    // The three ways out restart the count, so a later visit does not inherit the time left over
    // from this one. They leave _interval as it is.
    void OnRunEnd() override { _sfxTimer = 0; }
    void OnHardWorldUnLoad() override { _sfxTimer = 0; }
    void OnSoftWorldUnload() override { _sfxTimer = 0; }

private:
    float _sfxTimer = 0;
    std::optional<float> _interval;
};

/// A world where every swipe counts as up or down.
class PipWorldController : public DefaultWorldController {
public:
    void OnHardWorldLoad() override;
    void OnRunStart() override;
    void OnHeadStart() override;
};

class BodosIslandWorldController : public DefaultWorldController {};

class SpaceWorldController : public DefaultWorldController {
public:
    void OnHardWorldLoad() override;
    void OnHardWorldUnLoad() override { Unload(); }
    void OnSoftWorldUnload() override { Unload(); }
    void OnRunEnd() override { Unload(); }

private:
    void Unload();

    Ref<SpaceController> _space;
};

class WindLanesWorldController : public DefaultWorldController {
public:
    void OnHardWorldLoad() override;
    void OnHardWorldUnLoad() override { Unload(); }
    void OnSoftWorldUnload() override { Unload(); }
    void OnRunEnd() override { Unload(); }
    // Unlike the space world this one also takes updates: WindLanesController has a position to
    // move along with the runner, SpaceController has none.
    void OnUpdate(float deltaTime) override;

private:
    void Unload();

    Ref<WindLanesController> _windLanes;
};

class UnderwaterWorldController : public DefaultWorldController {
public:
    /// The fade times hold for this speed, and shrink as the runner gets faster.
    static constexpr float BaseRunningSpeed = 12;

    float UnderwaterEffectFadeInTime = 1;
    float UnderwaterEffectFadeOutTime = 1;
    // EnvironmentShaderController reads a fade-in curve from 0 to 1 and a fade-out curve from 1 to
    // 0, so one rising curve can serve both directions.
    Engine::Curve UnderwaterEffectFadeCurve = Engine::Curve::Linear(0, 0, 1, 1);

    void OnHardWorldLoad() override { Dive(); }
    void OnSoftWorldLoad() override { Dive(); }
    void OnHardWorldUnLoad() override { Surface(); }
    void OnSoftWorldUnload() override { Surface(); }
    void OnRunEnd() override;
    void OnUpdate(float deltaTime) override;

private:
    void Dive();
    void Surface();

    Ref<UnderwaterVfxController> _lightRays;
};

class WinterWorldController : public DefaultWorldController {
public:
    // FrozenWorldController reads its own flag of this name in StartEffect, so the value has to
    // reach it before the effect starts.
    bool UseVignette = false;

    void OnRunStart() override { LoadFrozenWorldController(); }
    void OnIntroEnd() override;
    void OnHardWorldLoad() override { LoadAndStart(); }
    void OnSoftWorldLoad() override { LoadAndStart(); }
    // The subway interrupts the effect without a world unload: entering it unloads the effect,
    // coming out loads and starts it again. Both may therefore run several times during one stay
    // in the world.
    void OnSubwayExit() override { LoadAndStart(); }
    void OnHardWorldUnLoad() override { UnloadFrozenWorld(); }
    void OnSoftWorldUnload() override { UnloadFrozenWorld(); }
    void OnSubwayEnter() override { UnloadFrozenWorld(); }
    void OnRunEnd() override { UnloadFrozenWorld(); }
    void OnSoftWorldUnloadStart() override;
    void OnHeadStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void LoadFrozenWorldController();
    void LoadAndStart();
    void UnloadFrozenWorld();

    Ref<FrozenWorldController> _frozenWorld;
};

} // namespace Korvalen::Brisklane
