#pragma once

#include "meta/collection/yard/GoogleOutOfRunUnit.h"
#include "runner/placeables/PlaceableObject.h"

namespace Korvalen::Brisklane {

/// A place on the track kept for an advertising banner. No ad service fills it, so it does nothing when spawned.
class GoogleUnit : public PlaceableObject {
public:
    using AdUnitType = GoogleOutOfRunUnit::AdUnitType;
    static constexpr std::string_view Tag = "GoogleUnit";

    /// A unit not marked so survives the clearing of an area.
    bool ClearOnCrash = false;
    AdUnitType Type = AdUnitType::GoogleBoxRunner;
    Ref<Engine::SceneObject> UnitAnchor;
    float AdScale = 1;
    float BannerOffsetY = 0;
    Ref<Engine::SceneObject> LeftAdLabel;
    Ref<Engine::SceneObject> RightAdLabel;

    void OnSpawn(TemplatePoolManager&) override {}
    bool DontClear() const override { return !ClearOnCrash; }
};

} // namespace Korvalen::Brisklane
