/*
 * Hides an advertising panel at creation and slides it sideways whenever the screen's resolution
 * changes. Visibility requests take effect only while Inited is set, and TrySetAd throws without
 * it. Turning ads off or destroying the component clears that flag and ends the resolution
 * subscription.
 */
#include "meta/collection/yard/GoogleOutOfRunUnit.h"

#include "engine/render/Camera.h"
#include "services/device/ResolutionDetectionSystem.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(GoogleOutOfRunUnit::AdUnitType, GoogleBoxRunner, GooglePortraitRunner, GoogleBoxOutsideRunnerGameOver,
              GoogleBoxOutsideRunnerYard);

DESCRIBE(GoogleOutOfRunUnit, Engine::Component) {
    REQUIRED(UnitParent);
    FIELD(Camera);
    FIELD(Type);
    FIELD(MinXOffsetForTallAspectRatios);
    FIELD(MaxXOffsetForWideAspectRatios);
    FIELD(TallAspectRatioWithFinalMinXPosition);
    FIELD(WideAspectRatioWithFinalMaxXPosition);
}

void GoogleOutOfRunUnit::OnCreated() {
    // The comparison relies on the order of the enum: the two runner types are declared before
    // GoogleBoxOutsideRunnerGameOver and are rejected here.
    if (Type < AdUnitType::GoogleBoxOutsideRunnerGameOver)
        throw Engine::InvalidOperationError("Incorrect AdUnitType set!");
    UnitParent->SetActive(false);
    ResolutionDetectionSystem::ResolutionChanged().Add(this, &GoogleOutOfRunUnit::UpdateAspectRatio);
}

void GoogleOutOfRunUnit::Init(const std::string&) {
    if (!Camera) throw Engine::InvalidOperationError("GoogleOutOfRunUnit {} has no Camera Set!", ObjectName());
}

void GoogleOutOfRunUnit::DeInit() {
    Inited = false;
    ResolutionDetectionSystem::ResolutionChanged().RemoveAll(this);
}

void GoogleOutOfRunUnit::TrySetVisibility(bool enable) {
    if (Inited) UnitParent->SetActive(enable);
}

void GoogleOutOfRunUnit::TrySetAd() {
    if (!Inited)
        throw Engine::InvalidOperationError("Trying to Set GoogleOutOfRunUnit Ad while it is not Initialized!");
}

void GoogleOutOfRunUnit::OnAdsEnabledChanged(bool adsEnabled) {
    if (!adsEnabled) DeInit();
}

void GoogleOutOfRunUnit::UpdateAspectRatio(const Rect& screen) {
    // With the default limits of 0.6 and 0.75, a screen of 1080 by 1600 has a ratio of 0.675,
    // which gives 0.5 and puts the panel midway between the two offsets.
    const float width = Math::InverseLerp(TallAspectRatioWithFinalMinXPosition, WideAspectRatioWithFinalMaxXPosition,
                                          screen.width / screen.height);
    UnitParent->GetTransform().SetLocalPosition(
        {Math::Lerp(MinXOffsetForTallAspectRatios, MaxXOffsetForWideAspectRatios, width), 0, 0});
}

} // namespace Korvalen::Brisklane
