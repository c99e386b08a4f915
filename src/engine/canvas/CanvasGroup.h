#pragma once

#include "engine/canvas/UiBehaviour.h"

namespace Korvalen::Engine {

/// Fades an element with all below it, and switches their widgets or their touches off.
class CanvasGroup : public UiBehaviour {
public:
    float Alpha = 1;
    /// When false, touches pass through.
    bool BlocksRaycasts = true;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    /// Whether all enabled groups that apply to the element are interactable.
    static bool AllowInteraction(const Engine::Transform& element);

protected:
    void OnActivated() override { NotifyElements(); }
    void OnDeactivated() override { NotifyElements(); }

private:
    void NotifyElements();

    bool _interactable = true;
    bool _ignoreParentGroups = false;
};

/// Cuts the drawing and the touches of an element, and of all below it, to its rectangle.
class RectMask : public UiBehaviour {
public:
    Insets Padding;
};

} // namespace Korvalen::Engine
