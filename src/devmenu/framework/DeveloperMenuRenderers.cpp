/*
 * Shows the elements of a menu page through engine widgets and carries the user's input back to
 * them. `OnBind` remembers an element and binds it; later `OnUpdate` binds it again whenever it is
 * dirty, so the binding code must cope with running many times on the same widgets. Click handlers
 * mostly hold their element weakly, call its `Invoke` and then refresh what they show. The sliders
 * instead keep their element and work through it, while the lists, dropdowns and button groups
 * destroy and remake their children at each showing. Colours come from the current menu, or from
 * defaults without one.
 */
#include "devmenu/framework/DeveloperMenuRenderers.h"

#include "devmenu/framework/DeveloperMenuAnimation.h"
#include "devmenu/framework/DeveloperMenuComponent.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <fmt/format.h>

namespace Korvalen::DeveloperMenu {

using namespace Engine;

namespace {

// Used in log messages; fmt itself would write a bool in lower case.
std::string YesNo(bool value) {
    return value ? "True" : "False";
}

/// Makes an inactive template's copy under `parent` and shows it.
template <class T>
Ref<T> Make(const Ref<T>& original, Transform& parent) {
    const Ref<T> made = Instantiate(original, &parent);
    made->Owner().SetActive(true);
    return made;
}

// Deactivated first, so the object is out of view whatever the moment at which `Destroy` really
// removes it.
void DestroyObject(SceneObject& object) {
    object.SetActive(false);
    Destroy(&object);
}

// Accepts references to scene objects or to components; for a component the whole object that owns
// it goes. The list ends up empty, so a second call does nothing.
template <class T>
void DestroyAll(std::vector<Ref<T>>& made) {
    for (const auto& each : made) {
        // An entry may already be empty, for instance when its object went away together with a
        // parent.
        if (!each) continue;
        if constexpr (std::is_same_v<T, SceneObject>)
            DestroyObject(*each);
        else
            DestroyObject(each->Owner());
    }
    made.clear();
}

// The reference points into the menu's settings when there are any, so it is fetched anew for each
// use and not stored. The defaults are a function-local static and outlive every caller.
const DeveloperMenuUiElementSettings& CurrentColors() {
    static const DeveloperMenuUiElementSettings defaults;
    const Ref<DeveloperMenuComponent> menu = DeveloperMenuComponent::Instance();
    return menu && menu->ElementSettings ? *menu->ElementSettings : defaults;
}

// An unset image is skipped, so a template may leave out parts it does not have. The overloads for
// text and `Write` treat theirs the same way.
void Paint(const Ref<Image>& image, const Color& color) {
    if (image) image->SetColor(color);
}

void Paint(const Ref<Text>& text, const Color& color) {
    if (text) text->SetColor(color);
}

void Write(const Ref<Text>& text, std::string_view content) {
    // Text that already matches is left alone, so binding an unchanged element again does not set
    // the content anew.
    if (text && text->Content() != content) text->SetContent(content);
}

// Looks for the image on the button's own object. Null is a valid answer, as `Paint` ignores it,
// so callers need not check the button first.
Ref<Image> ImageOf(const Ref<Button>& button) {
    return button ? button->GetComponent<Image>() : nullptr;
}

} // namespace

void DeveloperMenuElementUiComponent::OnBind(const std::shared_ptr<DeveloperMenuElement>& binding) {
    // Holding the element here keeps it alive for `OnUpdate`, even after its page has dropped it.
    _activeBinding = binding;
    Bind(binding);
}

void DeveloperMenuElementUiComponent::OnUpdate() {
    if (!_activeBinding || !_activeBinding->IsDirty()) return;
    // Cleared before binding, so that a change made while `Bind` runs marks the element again and
    // is picked up by the next update.
    _activeBinding->ClearDirty();
    Bind(_activeBinding);
}

const DeveloperMenuUiElementSettings& DeveloperMenuElementUiComponent::Colors() {
    return CurrentColors();
}

// Static, so click handlers can log without capturing their renderer. Without a menu the message
// is dropped.
void DeveloperMenuElementUiComponent::Report(const std::string& message) {
    if (const Ref<DeveloperMenuComponent> menu = DeveloperMenuComponent::Instance()) menu->Log(message);
}

// Leaves exactly one handler for the owner however often it binds. Without the removal, an element
// bound three times would be invoked three times by one click. Handlers of other owners stay.
void DeveloperMenuElementUiComponent::OnClick(Button& button, const Trackable* owner, std::function<void()> handler) {
    button.Clicked.RemoveAll(owner);
    button.Clicked.Add(owner, std::move(handler));
}

DESCRIBE(DeveloperMenuButtonUiComponent, Component) {
    FIELD(Button);
    FIELD(Label);
}

void DeveloperMenuButtonUiComponent::SetTextAlignment(Alignment alignment) {
    if (Label) Label->SetAlignment(alignment);
}

void DeveloperMenuButtonUiComponent::Show(const std::shared_ptr<DeveloperMenuButton>& element) {
    const auto& colors = Colors();
    Write(Label, element->Label);
    // Without a button only the text is written; the colours below depend on the button's state
    // and are left as they are.
    if (!Button) return;
    Button->SetInteractable(element->Interactable());
    Paint(ImageOf(Button), element->Interactable() ? colors.FinalActionButtonColor() : colors.DisabledButtonColor());
    Paint(Label, element->Interactable() ? colors.TextColor() : colors.DisabledTextColor());
    // A weak pointer, so the handler does not keep a button alive after its page was rebuilt.
    const std::weak_ptr<DeveloperMenuButton> weak = element;
    OnClick(*Button, this, [weak] {
        const auto button = weak.lock();
        // Asked again at the click, because the element may have been disabled since the last time
        // it was shown. The locked pointer then keeps it alive through `Invoke`, even if that
        // rebuilds the page.
        if (!button || !button->Interactable()) return;
        Report(fmt::format("Button '{}' clicked", button->Label));
        button->Invoke();
    });
}

DESCRIBE(DeveloperMenuButtonGroupUiComponent, Component) {
    FIELD(RowHeight);
    FIELD(ButtonTemplate);
}

void DeveloperMenuButtonGroupUiComponent::Show(const std::shared_ptr<DeveloperMenuButtonGroup>& element) {
    // The buttons are children of the rows, so they go first, while their owners still exist.
    DestroyAll(_elements);
    DestroyAll(_rows);
    // The check on `Columns` also guards the division below. As the old buttons are already gone,
    // a group that fails it shows nothing.
    if (!ButtonTemplate || element->Columns < 1) return;
    const size_t columns = static_cast<size_t>(element->Columns);
    // Division rounded up: 7 buttons in 3 columns give (7 + 2) / 3 = 3 rows, 6 buttons give 8 / 3
    // = 2, and no buttons give none.
    const size_t rowCount = (element->Buttons.size() + columns - 1) / columns;
    _elements.reserve(element->Buttons.size());
    for (size_t row = 0; row < rowCount; ++row) {
        const Ref<SceneObject> made = SceneObject::Create<RectTransform>("ButtonGroupRow", &GetTransform());
        made->AddComponent<LayoutElement>()->SetPreferredHeight(RowHeight);
        const Ref<HorizontalLayoutGroup> layout = made->AddComponent<HorizontalLayoutGroup>();
        layout->SetSpacing(static_cast<float>(element->Spacing));
        layout->SetControlsWidth(true);
        layout->SetExpandsWidth(true);
        layout->SetControlsHeight(true);
        layout->SetExpandsHeight(true);
        _rows.push_back(made);
    }
    // Buttons fill the rows from left to right. With 3 columns, indexes 0 to 2 go to row 0 and
    // index 6 to row 2, which exists because of the rounding up above.
    for (size_t index = 0; index < element->Buttons.size(); ++index) {
        const auto& button = element->Buttons[index];
        const Ref<DeveloperMenuButtonUiComponent> made = Make(ButtonTemplate, _rows[index / columns]->GetTransform());
        // An empty `ObjectName` leaves the copy with the name it got when it was made.
        if (!button->ObjectName.empty()) made->Owner().Name = button->ObjectName;
        made->SetTextAlignment(Alignment::Center);
        // Bound through `OnBind` and not `Show`, so that the copy remembers its element and its
        // own `OnUpdate` can redraw it alone, without remaking the group.
        made->OnBind(button);
        _elements.push_back(made);
    }
}

DESCRIBE(DeveloperMenuOpenPageButtonUiComponent, Component) {
    FIELD(Button);
    FIELD(Label);
    FIELD(Arrow);
}

// The element must have a page: its name is the button's text, and its `CanBuild` decides whether
// the button can be used.
void DeveloperMenuOpenPageButtonUiComponent::Show(const std::shared_ptr<DeveloperMenuOpenPageButton>& element) {
    const auto& colors = Colors();
    Write(Label, element->Page->Name);
    if (!Button) return;
    // Points to the page and not to the button element, as the page is all that the click needs.
    const std::weak_ptr<DeveloperMenuPage> weak = element->Page;
    OnClick(*Button, this, [weak] {
        // The opened page's rendering destroys this renderer, so all that is needed is held here first.
        const std::shared_ptr<DeveloperMenuPage> page = weak.lock();
        if (!page) return;
        Report(fmt::format("Page '{}' opened", page->Name));
        if (const Ref<DeveloperMenuComponent> menu = DeveloperMenuComponent::Instance()) menu->Open(page);
    });
    // Read when the element is bound. A change in `CanBuild` alone shows only after the element is
    // bound again.
    const bool interactable = element->Page->CanBuild() && element->Interactable();
    Button->SetInteractable(interactable);
    Paint(ImageOf(Button), interactable ? colors.ActionButtonColor() : colors.DisabledButtonColor());
    Paint(Label, interactable ? colors.TextColor() : colors.DisabledTextColor());
    Paint(Arrow, interactable ? colors.IconColor() : colors.DisabledIconColor());
}

DESCRIBE(DeveloperMenuToggleButtonUiComponent, Component) {
    FIELD(Button);
    FIELD(Label);
    FIELD(ToggleAnimation);
}

void DeveloperMenuToggleButtonUiComponent::Show(const std::shared_ptr<DeveloperMenuToggleButton>& element) {
    const auto& colors = Colors();
    Write(Label, element->Label);
    Paint(Label, colors.TextColor());
    // Painted before the check for a button below, which works because `ImageOf` gives null
    // without one.
    Paint(ImageOf(Button), colors.BackgroundColor());
    if (ToggleAnimation) {
        ToggleAnimation->SetOnOffColor(colors.ActiveToggleBackgroundColor(), colors.InactiveToggleBackgroundColor(),
                                       colors.IconColor());
        // Binding passes `false` here and a click passes `true`, which tells a plain redraw apart
        // from a change by the user.
        ToggleAnimation->SetState(element->State(), false);
    }
    if (!Button) return;
    const std::weak_ptr<DeveloperMenuToggleButton> weak = element;
    // Copied for the handler, so that it captures no pointer to this renderer.
    const Ref<ToggleAnimationComponent> animation = ToggleAnimation;
    OnClick(*Button, this, [weak, animation] {
        const auto toggle = weak.lock();
        if (!toggle) return;
        toggle->Invoke();
        // The state is read only after `Invoke`, so the log and the animation below show the
        // outcome of the click and not the value before it.
        Report(fmt::format("ToggleButton '{}' clicked, new value: '{}'", toggle->Label, YesNo(toggle->State())));
        // Checked after `Invoke`, since the element's callback may have led to this renderer's
        // removal.
        if (animation) animation->SetState(toggle->State(), true);
    });
}

DESCRIBE(DeveloperMenuLabelUiComponent, Component) {
    FIELD(Label);
    FIELD(Value);
    FIELD(Background);
}

namespace {
/// The left insets of a label's name and value, as the template lays them out.
constexpr float NameInset = 28;
constexpr float ValueInset = 300;
} // namespace

void DeveloperMenuLabelUiComponent::Show(const std::shared_ptr<DeveloperMenuLabel>& element) {
    const auto& colors = Colors();
    Write(Label, element->Label);
    Paint(Label, colors.TextColor());
    Write(Value, element->Value());
    Paint(Value, colors.LabelDescriptionColor());
    Paint(Background, colors.BackgroundColor());
    // A label without a name reads across the whole row, from the left like any line of text.
    if (!Value) return;
    // Decided afresh at each showing, and both cases set the inset and the alignment, so nothing
    // is left over from an earlier element.
    const bool wholeRow = element->Label.empty();
    // Only the left edge moves: 28 for an empty name, 300 for a named one. The vertical offset is
    // read back and kept.
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(Value->Owner()))
        rect->SetOffsetMin({wholeRow ? NameInset : ValueInset, rect->OffsetMin().y});
    Value->SetAlignment(wholeRow ? Engine::Alignment::Left : Engine::Alignment::Right);
}

DESCRIBE(DeveloperMenuHeaderUiComponent, Component) {
    FIELD(Label);
}

// An empty label, as `AddSpacing` makes it, is written like any other and leaves a row without
// text.
void DeveloperMenuHeaderUiComponent::Show(const std::shared_ptr<DeveloperMenuHeader>& element) {
    Write(Label, element->Label);
    Paint(Label, Colors().HeaderTextColor());
}

DESCRIBE(DeveloperMenuFooterUiComponent, Component) {
    FIELD(Label);
}

void DeveloperMenuFooterUiComponent::Show(const std::shared_ptr<DeveloperMenuFooter>& element) {
    Write(Label, element->Label);
    Paint(Label, Colors().TextColor());
}

// Takes the number from the widget and not from the element, so the text follows a drag even
// before the element is told. The float slider has its own version with a fixed number of decimal
// places.
void DeveloperMenuSliderUiComponent::RefreshValueText() {
    if (Slider) Write(Value, fmt::format("{}", Slider->Value()));
}

// The part of binding that both kinds of slider share. It leaves the slider without this
// renderer's change handler, and the calling `Bind` adds it back at the end.
void DeveloperMenuSliderUiComponent::ShowSlider(const std::string& label, float minimum, float maximum,
                                                bool wholeNumbers, float value) {
    const auto& colors = Colors();
    Write(Label, label);
    if (Slider) {
        // Removed before the range is set, because fitting the old value into a new range could
        // raise a change that the user never made and pass it to the element.
        Slider->ValueChanged.RemoveAll(this);
        Slider->WholeNumbers = wholeNumbers;
        Slider->SetMinValue(minimum);
        Slider->SetMaxValue(maximum);
        // Set after the range, so that the value is judged by the new limits. Going from 0..10 to
        // 50..100 with a value of 75, the old limits would not admit it.
        Slider->SetValueWithoutNotify(value);
    }
    Paint(Label, colors.HeaderTextColor());
    Paint(ImageOf(MinusButton), colors.FinalActionButtonColor());
    Paint(ImageOf(PlusButton), colors.FinalActionButtonColor());
    Paint(MinusButtonIcon, colors.IconColor());
    Paint(PlusButtonIcon, colors.IconColor());
    Paint(Background, colors.BackgroundColor());
    Paint(Value, colors.TextColor());
    Paint(Knob, colors.IconColor());
    Paint(FillArea, colors.IconColor());
    Paint(Fill, colors.IconColor());
}

DESCRIBE(DeveloperMenuIntSliderUiComponent, Component) {
    FIELD(Label);
    FIELD(Value);
    FIELD(UiEventBroadcaster);
    FIELD(Background);
    FIELD(Slider);
    FIELD(Knob);
    FIELD(FillArea);
    FIELD(Fill);
    FIELD(MinusButton);
    FIELD(MinusButtonIcon);
    FIELD(PlusButton);
    FIELD(PlusButtonIcon);
}

void DeveloperMenuIntSliderUiComponent::Bind(const std::shared_ptr<DeveloperMenuElement>& binding) {
    const auto element = std::dynamic_pointer_cast<DeveloperMenuIntSlider>(binding);
    // An element of another kind is ignored, and the widgets go on showing the previous one.
    if (!element) return;
    // Assigned before any handler is added, since the step handlers use it without a check.
    _activeElement = element;
    // The widget works in floats, which hold whole numbers exactly up to 16,777,216 either way
    // from zero; larger ones may be shown rounded.
    ShowSlider(element->Label, static_cast<float>(element->MinValue()), static_cast<float>(element->MaxValue()), true,
               static_cast<float>(element->Value()));
    // Steps are stored as positive amounts and negated here: with a value of 20 and a decrement of
    // 5 the element is asked for 15. The step is read at the click, so a changed step needs no new
    // handler.
    if (MinusButton) OnClick(*MinusButton, this, [this] { Step(-_activeElement->DecrementStep()); });
    if (PlusButton) OnClick(*PlusButton, this, [this] { Step(_activeElement->IncrementStep()); });
    // Called by hand because `SetValueWithoutNotify` raised no event that would have refreshed the
    // text.
    RefreshValueText();
    if (Slider) Slider->ValueChanged.Add(this, &DeveloperMenuIntSliderUiComponent::OnSliderValueChanged);
    if (UiEventBroadcaster) {
        // `Bind` runs again for each dirty element, so the earlier handler has to go or a single
        // release would be reported several times.
        UiEventBroadcaster->OnPointerUpCallback.RemoveAll(this);
        UiEventBroadcaster->OnPointerUpCallback.Add(this, &DeveloperMenuIntSliderUiComponent::OnPointerUp);
    }
}

void DeveloperMenuIntSliderUiComponent::OnSliderValueChanged(float value) {
    // A local copy keeps the element alive while its callback runs, even if that binds another
    // element here.
    const auto element = _activeElement;
    // In `OnRelease` mode a drag changes only the text; the element hears of the new value in
    // `OnPointerUp`.
    if (element && element->Mode() == SliderCallbackMode::OnChange) element->Invoke(static_cast<int32_t>(value));
    RefreshValueText();
}

// Runs when the pointer is let go. Both modes log here and not on each change, so one drag gives
// one entry; only `OnRelease` still has to pass the value on.
void DeveloperMenuIntSliderUiComponent::OnPointerUp() {
    const auto element = _activeElement;
    if (!element || !Slider) return;
    if (element->Mode() == SliderCallbackMode::OnRelease) element->Invoke(static_cast<int32_t>(Slider->Value()));
    Report(fmt::format("IntSlider '{}' changed to a value of '{}'", element->Label, element->Value()));
}

// Called only by the handlers that `Bind` adds, so the element is set. The callback runs at once
// in either mode, as a click on a step button has no drag to wait for.
void DeveloperMenuIntSliderUiComponent::Step(int32_t difference) {
    const auto element = _activeElement;
    element->SetValue(element->Value() + difference);
    // Reads the value back, so the callback gets what the element kept and not the bare sum.
    element->Invoke(element->Value());
    Report(fmt::format("IntSlider '{}' changed to a value of '{}'", element->Label, element->Value()));
}

DESCRIBE(DeveloperMenuFloatSliderUiComponent, Component) {
    FIELD(Label);
    FIELD(Value);
    FIELD(UiEventBroadcaster);
    FIELD(Background);
    FIELD(Slider);
    FIELD(Knob);
    FIELD(FillArea);
    FIELD(Fill);
    FIELD(MinusButton);
    FIELD(MinusButtonIcon);
    FIELD(PlusButton);
    FIELD(PlusButtonIcon);
}

// Scales, rounds to a whole number and scales back, in double precision: 3.14159 with 2 places
// becomes 314.159, then 314, then 3.14. In the default rounding mode a tie goes to the even
// neighbour, so 0.125 with 2 places gives 0.12.
float DeveloperMenuFloatSliderUiComponent::Rounded(float value, int decimalPlaces) {
    const double scale = std::pow(10.0, decimalPlaces);
    // Adding nought turns a negative zero, which would show as "-0", into zero.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale) + 0.0f;
}

// Follows the same order as the int slider: element, widget, step handlers, text, and the change
// handler after the value is in place.
void DeveloperMenuFloatSliderUiComponent::Bind(const std::shared_ptr<DeveloperMenuElement>& binding) {
    const auto element = std::dynamic_pointer_cast<DeveloperMenuFloatSlider>(binding);
    if (!element) return;
    _activeElement = element;
    // The widget gets the value unrounded and may stop anywhere in the range; rounding is applied
    // where a value is shown or handed to the callback.
    ShowSlider(element->Label, element->MinValue(), element->MaxValue(), false, element->Value());
    if (MinusButton) OnClick(*MinusButton, this, [this] { Step(-_activeElement->DecrementStep()); });
    if (PlusButton) OnClick(*PlusButton, this, [this] { Step(_activeElement->IncrementStep()); });
    RefreshValueText();
    if (Slider) Slider->ValueChanged.Add(this, &DeveloperMenuFloatSliderUiComponent::OnSliderValueChanged);
    if (UiEventBroadcaster) {
        UiEventBroadcaster->OnPointerUpCallback.RemoveAll(this);
        UiEventBroadcaster->OnPointerUpCallback.Add(this, &DeveloperMenuFloatSliderUiComponent::OnPointerUp);
    }
}

// Movements that round alike still call `Invoke` one by one: with 2 places, 0.121 and 0.123 both
// pass 0.12.
void DeveloperMenuFloatSliderUiComponent::OnSliderValueChanged(float value) {
    const auto element = _activeElement;
    if (element && element->Mode() == SliderCallbackMode::OnChange)
        element->Invoke(Rounded(value, element->NumDecimalPlaces));
    RefreshValueText();
}

void DeveloperMenuFloatSliderUiComponent::OnPointerUp() {
    const auto element = _activeElement;
    if (!element || !Slider) return;
    if (element->Mode() == SliderCallbackMode::OnRelease)
        element->Invoke(Rounded(Slider->Value(), element->NumDecimalPlaces));
    // In `OnChange` mode the element was already told during the drag, so its own value is logged,
    // rounded like the one its callback got.
    Report(fmt::format("FloatSlider '{}' changed to a value of '{}'", element->Label,
                       Rounded(element->Value(), element->NumDecimalPlaces)));
}

void DeveloperMenuFloatSliderUiComponent::Step(float difference) {
    const auto element = _activeElement;
    // A step finer than the places that the value keeps would be rounded away, and the value would never move.
    const float unit = static_cast<float>(std::pow(10.0, -std::max(element->NumDecimalPlaces, 0)));
    // With 2 places the unit is 0.01, so a difference of -0.001 becomes -0.01; `copysign` keeps
    // the direction. This holds for a step of zero too: the minus button passes -0.0 and so moves
    // down by one unit. Larger steps pass unchanged.
    if (std::abs(difference) < unit) difference = std::copysign(unit, difference);
    element->SetValue(element->Value() + difference);
    // The element was given the plain sum, while the callback gets it rounded to the places that
    // are shown.
    element->Invoke(Rounded(element->Value(), element->NumDecimalPlaces));
    Report(fmt::format("FloatSlider '{}' changed to a value of '{}'", element->Label,
                       Rounded(element->Value(), element->NumDecimalPlaces)));
}

void DeveloperMenuFloatSliderUiComponent::RefreshValueText() {
    // The number of places comes from the element, so there is nothing to write until one is
    // bound.
    if (!Slider || !_activeElement) return;
    const int places = std::max(_activeElement->NumDecimalPlaces, 0);
    // The inner braces take the precision from `places`, and `L` uses the locale's separators:
    // 3.14159 with 2 places reads "3.14", or "3,14" where a comma is usual. Rounding first makes
    // -0.004 read "0.00" and not "-0.00".
    Write(Value, fmt::format("{:.{}Lf}", Rounded(Slider->Value(), places), places));
}

// The index, the label string and the callback are not listed, since `Store` supplies them at run
// time.
DESCRIBE(DeveloperMenuRowUiComponent, Component) {
    FIELD(Button);
    FIELD(LabelText);
    FIELD(Background);
}

// The handler is added once, when the row is created, and reads the stored members at each click.
// `Store` can therefore give the row new contents without touching the button.
void DeveloperMenuRowUiComponent::OnCreated() {
    if (Button)
        Button->Clicked.Add(this, [this] {
            // Called through a copy, because running it may store another callback in this row. A
            // row that was given none ignores the click.
            if (const auto callback = OnButtonClickCallback) callback(Index, Label);
        });
}

void DeveloperMenuRowUiComponent::Store(int index, std::string label, ClickCallback callback) {
    Index = index;
    Label = std::move(label);
    // Comes after the move into `Label`, as the parameter no longer holds the text by then.
    Write(LabelText, Label);
    OnButtonClickCallback = std::move(callback);
}

DESCRIBE(DeveloperMenuCheckListItemUiComponent, DeveloperMenuRowUiComponent) {
    FIELD(DeselectedIcon);
    FIELD(SelectedIcon);
    FIELD(Icon);
}

void DeveloperMenuCheckListItemUiComponent::Bind(int index, std::string label, bool selected, ClickCallback callback) {
    Store(index, std::move(label), std::move(callback));
    SetSelected(selected);
}

void DeveloperMenuCheckListItemUiComponent::SetSelected(bool selected) {
    const auto& colors = CurrentColors();
    // Remembered because the checklists flip a row from its own last state.
    IsSelected = selected;
    Paint(LabelText, selected ? colors.SelectedTextColor() : colors.DeselectedTextColor());
    Paint(Background, selected ? colors.SelectedBackgroundColor() : colors.DeselectedBackgroundColor());
    if (Icon) {
        // Without a sprite for the new state the icon keeps its current one, and only its colour
        // tells the states apart.
        if (Sprite* sprite = selected ? SelectedIcon : DeselectedIcon) Icon->SetSprite(sprite);
        Icon->SetColor(selected ? colors.SelectedIconColor() : colors.DeselectedIconColor());
    }
}

DESCRIBE(DeveloperMenuDropdownItemUiComponent, DeveloperMenuRowUiComponent) {
    FIELD(Image);
}

void DeveloperMenuDropdownItemUiComponent::Bind(int index, std::string label, bool selected, ClickCallback callback) {
    Store(index, std::move(label), std::move(callback));
    SetSelected(selected);
}

// The state is painted but not stored. Whoever owns the rows works out which of them are selected
// and tells each one.
void DeveloperMenuDropdownItemUiComponent::SetSelected(bool selected) {
    const auto& colors = CurrentColors();
    Paint(LabelText, selected ? colors.SelectedTextColor() : colors.DeselectedTextColor());
    Paint(Image, selected ? colors.SelectedIconColor() : colors.DeselectedIconColor());
    Paint(Background, selected ? colors.SelectedBackgroundColor() : colors.DeselectedBackgroundColor());
}

DESCRIBE(DeveloperMenuListItemUiComponent, DeveloperMenuRowUiComponent) {}

// These rows have no selected state, so the colours are set once here.
void DeveloperMenuListItemUiComponent::Bind(int index, std::string label, ClickCallback callback) {
    const auto& colors = CurrentColors();
    Store(index, std::move(label), std::move(callback));
    Paint(LabelText, colors.TextColor());
    Paint(ImageOf(Button), colors.DeselectedTextColor());
    Paint(Background, colors.ActionButtonColor());
}

// Old rows are destroyed even when no new ones can be made. Without a template or a content object
// the result is no rows at all, so callers loop over `_rows` and not over `count`.
template <class Element, class Row>
void DeveloperMenuRowsUi<Element, Row>::MakeRows(const std::string& label, size_t count) {
    Write(LabelText, label);
    // `this->` puts off the lookup of `Colors` until the template is instantiated, when its base
    // class is known.
    Paint(LabelText, this->Colors().HeaderTextColor());
    DestroyAll(_rows);
    if (!RowTemplate || !Content) return;
    _rows.reserve(count);
    for (size_t index = 0; index < count; ++index) _rows.push_back(Make(RowTemplate, *Content));
}

// The last field has no semicolon; the place that uses the macro supplies it.
#define ROWS_FIELDS                                                                                                    \
    FIELD(RowTemplate);                                                                                                \
    FIELD(LabelText);                                                                                                  \
    FIELD(Content)

DESCRIBE(DeveloperMenuCheckListStringUiComponent, Component) {
    ROWS_FIELDS;
}

void DeveloperMenuCheckListStringUiComponent::Show(const std::shared_ptr<DeveloperMenuCheckListString>& element) {
    MakeRows(element->Label, element->Options.size());
    const std::weak_ptr<DeveloperMenuCheckListString> weak = element;
    for (size_t index = 0; index < _rows.size(); ++index) {
        const auto& selected = element->SelectedIndexes();
        // `SelectedIndexes` holds positions in `Options`: with 0 and 2 in it, the first and third
        // rows start out selected.
        const bool isSelected = std::ranges::find(selected, static_cast<int>(index)) != selected.end();
        const Ref<DeveloperMenuCheckListItemUiComponent> row = _rows[index];
        row->Bind(static_cast<int>(index), element->Options[index], isSelected,
                  [weak, row](int chosen, const std::string& rowLabel) {
                      const auto list = weak.lock();
                      if (!list) return;
                      Report(fmt::format("Checkbox '{}' selected with value of '{}'", list->Label, rowLabel));
                      list->Invoke(chosen, rowLabel);
                      // Flips the row's own state and does not read the selection back from the
                      // element. The row is checked because `Invoke` may have had the rows remade.
                      if (row) row->SetSelected(!row->IsSelected);
                  });
    }
}

DESCRIBE(DeveloperMenuCheckListEnumUiComponent, Component) {
    ROWS_FIELDS;
}

void DeveloperMenuCheckListEnumUiComponent::Show(const std::shared_ptr<DeveloperMenuCheckListEnum>& element) {
    MakeRows(element->Label, element->Options.size());
    const std::weak_ptr<DeveloperMenuCheckListEnum> weak = element;
    for (size_t index = 0; index < _rows.size(); ++index) {
        const auto& selected = element->SelectedIndexes();
        const bool isSelected = std::ranges::find(selected, static_cast<int>(index)) != selected.end();
        const Ref<DeveloperMenuCheckListItemUiComponent> row = _rows[index];
        row->Bind(static_cast<int>(index), element->Options[index].Name(), isSelected,
                  [weak, row](int chosen, const std::string& rowLabel) {
                      const auto list = weak.lock();
                      // The options are looked up in the element at the click, when there may be
                      // fewer of them than at the time the rows were made, so the index is checked
                      // first.
                      if (!list || chosen < 0 || chosen >= static_cast<int>(list->Options.size())) return;
                      Report(fmt::format("Checkbox '{}' selected with value of '{}'", list->Label, rowLabel));
                      // Hands over the option itself, where the string list passes the row's text.
                      list->Invoke(chosen, list->Options[chosen]);
                      if (row) row->SetSelected(!row->IsSelected);
                  });
    }
}

DESCRIBE(DeveloperMenuDropdownUiComponent, Component) {
    ROWS_FIELDS;
}

void DeveloperMenuDropdownUiComponent::Show(const std::shared_ptr<DeveloperMenuDropdown>& element) {
    MakeRows(element->Label, element->Options().size());
    const std::weak_ptr<DeveloperMenuDropdown> weak = element;
    // Copied for the handler after `MakeRows`, so a click marks the rows it was made with. If they
    // are replaced during `Invoke`, the emptied references are skipped below.
    const auto rows = _rows;
    for (size_t index = 0; index < _rows.size(); ++index) {
        const bool isSelected = static_cast<int>(index) == element->SelectedOptionIndex();
        _rows[index]->Bind(static_cast<int>(index), element->Options()[index], isSelected,
                           [weak, rows](int chosen, const std::string& option) {
                               const auto dropdown = weak.lock();
                               if (!dropdown) return;
                               Report(
                                   fmt::format("Dropdown '{}' selected with value of '{}'", dropdown->Label, option));
                               dropdown->Invoke(chosen, option);
                               // Visits every row, so that the one selected before loses its mark.
                               // Choosing row 2 of 4 marks row 2 and clears 0, 1 and 3.
                               for (size_t each = 0; each < rows.size(); ++each)
                                   if (rows[each]) rows[each]->SetSelected(static_cast<int>(each) == chosen);
                           });
    }
    for (size_t index = 0; index < _rows.size(); ++index)
        _rows[index]->SetSelected(static_cast<int>(index) == element->SelectedOptionIndex());
}

DESCRIBE(DeveloperMenuDropdownEnumUiComponent, Component) {
    ROWS_FIELDS;
}

void DeveloperMenuDropdownEnumUiComponent::Show(const std::shared_ptr<DeveloperMenuDropdownEnum>& element) {
    // The state carries the values of its enum type, and a row's index is a position in this list.
    // The handler takes its own copy, so that position keeps its meaning.
    const std::vector<EnumValue> values = element->State().AllValues();
    MakeRows(element->Label, values.size());
    const std::weak_ptr<DeveloperMenuDropdownEnum> weak = element;
    const auto rows = _rows;
    for (size_t index = 0; index < _rows.size(); ++index) {
        // A state that equals none of the listed values leaves all rows unselected.
        _rows[index]->Bind(static_cast<int>(index), values[index].Name(), values[index] == element->State(),
                           [weak, rows, values](int chosen, const std::string&) {
                               const auto dropdown = weak.lock();
                               if (!dropdown || chosen < 0 || chosen >= static_cast<int>(values.size())) return;
                               Report(fmt::format("DropdownEnum '{}' selected with value of '{}'", dropdown->Label,
                                                  values[chosen].Name()));
                               dropdown->Invoke(values[chosen]);
                               for (size_t each = 0; each < rows.size(); ++each)
                                   if (rows[each]) rows[each]->SetSelected(static_cast<int>(each) == chosen);
                           });
    }
}

DESCRIBE(DeveloperMenuDropdownEnumFlagsUiComponent, Component) {
    ROWS_FIELDS;
}

void DeveloperMenuDropdownEnumFlagsUiComponent::Show(const std::shared_ptr<DeveloperMenuDropdownEnumFlags>& element) {
    // Kept as a member and filled before the rows are made, because `MarkRows` and the handler
    // find the value of a row by its index here.
    _values = element->State().AllValues();
    MakeRows(element->Label, _values.size());
    const std::weak_ptr<DeveloperMenuDropdownEnumFlags> weak = element;
    for (size_t index = 0; index < _rows.size(); ++index) {
        // Bound as unselected for now; `MarkRows` sets the real marks once all rows exist.
        _rows[index]->Bind(static_cast<int>(index), _values[index].Name(), false,
                           [this, weak](int chosen, const std::string&) {
                               const auto flags = weak.lock();
                               if (!flags) return;
                               // An index with no value behind it throws here, where the other
                               // enum lists return quietly.
                               if (chosen < 0 || chosen >= static_cast<int>(_values.size()))
                                   throw ArgumentError("Invalid button index");
                               Report(fmt::format("DropdownEnum '{}' selected with value of '{}'", flags->Label,
                                                  _values[chosen].Name()));
                               flags->Invoke(_values[chosen]);
                               // Marks all rows anew, as one click can change several: a row for a
                               // combined value depends on the bits of other rows. This needs the
                               // renderer's members, hence the captured `this`.
                               MarkRows(*flags);
                           });
    }
    MarkRows(*element);
}

void DeveloperMenuDropdownEnumFlagsUiComponent::MarkRows(const DeveloperMenuDropdownEnumFlags& element) {
    const int64_t state = element.State().Value;
    // Bounded by both lists, since there are no rows when the template or content is unset,
    // however many values there are.
    for (size_t index = 0; index < _rows.size() && index < _values.size(); ++index) {
        const int64_t bits = _values[index].Value;
        // A row is marked when all its bits are set. With values 0, 1, 2 and 3, a state of 3 marks
        // 1, 2 and 3, while a state of 1 marks only 1, as 1 & 3 is not 3. Zero is a case of its
        // own: (state & 0) == 0 holds for any state, so it would always be marked.
        _rows[index]->SetSelected(bits == 0 ? state == 0 : (state & bits) == bits);
    }
}

DESCRIBE(DeveloperMenuListUiComponent, Component) {
    ROWS_FIELDS;
}

void DeveloperMenuListUiComponent::Show(const std::shared_ptr<DeveloperMenuList>& element) {
    MakeRows(element->Label, element->List().size());
    const std::weak_ptr<DeveloperMenuList> weak = element;
    for (size_t index = 0; index < _rows.size(); ++index) {
        _rows[index]->Bind(
            static_cast<int>(index), element->List()[index], [weak](int chosen, const std::string& entry) {
                const auto list = weak.lock();
                if (!list) return;
                Report(fmt::format("List '{}' deleted element '{}' with index '{}'", list->Label, entry, chosen));
                list->Invoke(chosen, entry);
                // Has the rows remade at a later `OnUpdate` and not in the middle of the click on
                // one of them. If the callback took out entry 0 of 3, the other two then get the
                // indexes 0 and 1.
                list->SetDirty();
            });
    }
}

} // namespace Korvalen::DeveloperMenu
