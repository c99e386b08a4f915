#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Image.h"

namespace Korvalen::Engine {

/// The tints of a widget's states.
struct ColorBlock {
    Color Normal{1, 1, 1, 1};
    Color Highlighted{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color Pressed{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color Selected{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color Disabled{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float Multiplier = 1;
    float FadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

/// The sprites of a widget's states; null leaves the image its own.
struct SpriteState {
    Sprite* Highlighted = nullptr;
    Sprite* Pressed = nullptr;
    Sprite* Selected = nullptr;
    Sprite* Disabled = nullptr;

    bool operator==(const SpriteState&) const = default;
};

/// The animator triggers of a widget's states.
struct AnimationTriggers {
    std::string Normal = "Normal";
    std::string Highlighted = "Highlighted";
    std::string Pressed = "Pressed";
    std::string Selected = "Selected";
    std::string Disabled = "Disabled";

    bool operator==(const AnimationTriggers&) const = default;
};

/// The base of the widgets: it follows the finger and shows its state on a graphic.
class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler {
public:
    enum class TransitionType { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    TransitionType Transition = TransitionType::ColorTint;
    /// The element's own graphic unless set.
    Ref<Graphic> TargetGraphic;
    ColorBlock Colors;
    SpriteState Sprites;
    AnimationTriggers Triggers;
    /// An element that moves by `PressOffset` while the widget is pressed, whatever the transition.
    Ref<Engine::RectTransform> Face;
    Vector2 PressOffset{0, -6};

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Also asks the canvas groups above it.
    virtual bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    /// The target graphic, if that is an image.
    Engine::Image* Image() const;
    void Select();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnGroupsChanged() override { ShowState(); }
    void OnParentChanged() override { ShowState(); }

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Enabled, active and interactable.
    bool AcceptsInput() const;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ShowState();
    void PressFace(bool down);
    void TriggerAnimation(const std::string& trigger);

    bool _interactable = true;
    bool _isPointerDown = false;
    bool _isPointerInside = false;
    bool _isSelected = false;
    bool _isFaceDown = false;
    SelectionState _shownState = SelectionState::Normal;
};

} // namespace Korvalen::Engine
