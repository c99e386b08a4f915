#pragma once

#include "engine/render/Renderer.h"
#include "foundation/game/DynamicDisposableObject.h"

namespace Korvalen::Brisklane {

class Character3DReference;

/// Base of the pieces of an outfit. It is loaded after its model, and goes with it.
class AddOnController : public Engine::Component {
public:
    /// A low-fidelity model has no separate hands, and skips the add-ons that need them.
    virtual bool RequiresHandsRoot() const { return false; }
    /// Attaches it to the model.
    virtual void Init(Character3DReference& characterData);
    virtual void OnHelmetShow() {}
    virtual void OnHelmetHide(bool suitHasGlasses) {}
    virtual void OnJetPackStart() {}
    virtual void OnJetPackEnd() {}
    virtual void SetActive(bool active) {}

protected:
    void OnCreated() override;
    void OnDestroyed() override { _dynamicObjects.Dispose(); }

    /// Has the renderer draw with a copy of `material` that goes with this add-on.
    void GiveCopy(Engine::Renderer& renderer, const Engine::Material& material);

private:
    DynamicDisposableObjectController _dynamicObjects;
};

} // namespace Korvalen::Brisklane
