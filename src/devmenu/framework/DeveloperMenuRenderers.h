/*
 * Turns developer menu elements into widgets, with one component class for each element class.
 * GetDomainType names the class a component shows, and Bind receives the element through the
 * common base pointer. For components built on the DeveloperMenuElementUi template, Bind casts
 * that pointer and passes the typed element on to Show. The two sliders write Bind themselves,
 * because their shared base is not tied to one element class. Elements with lists use a second
 * family, the row components, which know no element: they take an index, a label and a callback,
 * through which a click goes back.
 */
#pragma once

#include "devmenu/framework/DeveloperMenuElements.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <typeinfo>

namespace Korvalen::Engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
// An enum class declared without a type has int beneath it, so this line is enough to pass an
// Alignment by value. Naming one of its values needs the full definition.
enum class Alignment;
} // namespace Korvalen::Engine

namespace Korvalen::DeveloperMenu {

class DeveloperMenuUiElementSettings;
class DeveloperMenuUiEventBroadcaster;
class ToggleAnimationComponent;

/// The on-screen control of one element. It binds anew whenever the element is dirty.
class DeveloperMenuElementUiComponent : public Engine::Component {
public:
    const std::shared_ptr<DeveloperMenuElement>& ActiveBinding() const { return _activeBinding; }
    // Not virtual, unlike Bind: a new component supplies Bind, or Show through the template, and
    // leaves this and OnUpdate alone.
    void OnBind(const std::shared_ptr<DeveloperMenuElement>& binding);
    void OnUpdate();

    /// Shows the element's present state completely; does nothing for an element of another class.
    virtual void Bind(const std::shared_ptr<DeveloperMenuElement>& binding) = 0;
    // The reference stays valid until the program ends, so it may be kept. Compare it with ==, not
    // by address, since one type may have several type_info objects.
    virtual const std::type_info& GetDomainType() const = 0;

protected:
    /// The colours of the live menu; defaults when there is none.
    static const DeveloperMenuUiElementSettings& Colors();
    static void Report(const std::string& message);
    /// Replaces a button's click handlers by one.
    static void OnClick(Engine::Button& button, const Trackable* owner, std::function<void()> handler);

private:
    // Private, so derived components can read it through ActiveBinding but cannot replace it. The
    // shared pointer keeps the element alive for as long as it is held here.
    std::shared_ptr<DeveloperMenuElement> _activeBinding;
};

// Ties a component to one element class, so that a subclass writes Show and needs no cast. Element
// must be a complete type, because typeid and the dynamic cast both need its definition; a forward
// declaration in place of the elements header would not compile.
template <class Element>
class DeveloperMenuElementUi : public DeveloperMenuElementUiComponent {
public:
    const std::type_info& GetDomainType() const override { return typeid(Element); }
    void Bind(const std::shared_ptr<DeveloperMenuElement>& binding) override {
        // The cast yields null for a null binding as well as for an unrelated class, so neither
        // reaches Show. An object of a class derived from Element does pass, although
        // GetDomainType still names Element itself.
        if (auto element = std::dynamic_pointer_cast<Element>(binding)) Show(element);
    }

protected:
    virtual void Show(const std::shared_ptr<Element>& element) = 0;
};

class DeveloperMenuButtonUiComponent : public DeveloperMenuElementUi<DeveloperMenuButton> {
public:
    Ref<Engine::Button> Button;
    Ref<Engine::Text> Label;

    void SetTextAlignment(Engine::Alignment alignment);

protected:
    void Show(const std::shared_ptr<DeveloperMenuButton>& element) override;
};

class DeveloperMenuButtonGroupUiComponent : public DeveloperMenuElementUi<DeveloperMenuButtonGroup> {
public:
    /// Of each row of buttons, in canvas units.
    float RowHeight = 104;
    Ref<DeveloperMenuButtonUiComponent> ButtonTemplate;
    // Hands out the live vector, not a copy, so iterators must not be kept across a call that
    // changes it.
    const std::vector<Ref<DeveloperMenuButtonUiComponent>>& Elements() const { return _elements; }

protected:
    void Show(const std::shared_ptr<DeveloperMenuButtonGroup>& element) override;

private:
    std::vector<Ref<DeveloperMenuButtonUiComponent>> _elements;
    std::vector<Ref<Engine::SceneObject>> _rows;
};

class DeveloperMenuOpenPageButtonUiComponent : public DeveloperMenuElementUi<DeveloperMenuOpenPageButton> {
public:
    Ref<Engine::Button> Button;
    Ref<Engine::Text> Label;
    Ref<Engine::Image> Arrow;

protected:
    void Show(const std::shared_ptr<DeveloperMenuOpenPageButton>& element) override;
};

class DeveloperMenuToggleButtonUiComponent : public DeveloperMenuElementUi<DeveloperMenuToggleButton> {
public:
    Ref<Engine::Button> Button;
    Ref<Engine::Text> Label;
    Ref<ToggleAnimationComponent> ToggleAnimation;

protected:
    void Show(const std::shared_ptr<DeveloperMenuToggleButton>& element) override;
};

class DeveloperMenuLabelUiComponent : public DeveloperMenuElementUi<DeveloperMenuLabel> {
public:
    Ref<Engine::Text> Label;
    Ref<Engine::Text> Value;
    Ref<Engine::Image> Background;

protected:
    void Show(const std::shared_ptr<DeveloperMenuLabel>& element) override;
};

class DeveloperMenuHeaderUiComponent : public DeveloperMenuElementUi<DeveloperMenuHeader> {
public:
    Ref<Engine::Text> Label;

protected:
    void Show(const std::shared_ptr<DeveloperMenuHeader>& element) override;
};

class DeveloperMenuFooterUiComponent : public DeveloperMenuElementUi<DeveloperMenuFooter> {
public:
    Ref<Engine::Text> Label;

protected:
    void Show(const std::shared_ptr<DeveloperMenuFooter>& element) override;
};

/// The widgets that both sliders share.
class DeveloperMenuSliderUiComponent : public DeveloperMenuElementUiComponent {
public:
    Ref<Engine::Text> Label;
    Ref<Engine::Text> Value;
    Ref<DeveloperMenuUiEventBroadcaster> UiEventBroadcaster;
    Ref<Engine::Image> Background;
    Ref<Engine::Slider> Slider;
    Ref<Engine::Image> Knob;
    Ref<Engine::Image> FillArea;
    Ref<Engine::Image> Fill;
    Ref<Engine::Button> MinusButton;
    Ref<Engine::Image> MinusButtonIcon;
    Ref<Engine::Button> PlusButton;
    Ref<Engine::Image> PlusButtonIcon;

protected:
    // Both sliders get a float here, so the integer one has to convert it. A float holds every
    // whole number exactly up to 16,777,216 in magnitude.
    virtual void OnSliderValueChanged(float value) = 0;
    virtual void OnPointerUp() = 0;
    // Not pure, unlike the two handlers above: the float slider overrides it, while the integer
    // slider uses this version.
    virtual void RefreshValueText();
    /// Everything but the handlers of the minus and plus buttons.
    void ShowSlider(const std::string& label, float minimum, float maximum, bool wholeNumbers, float value);
};

// Has no Show, since it does not come from the template. Its Bind also has to set the minus and
// plus handlers, which ShowSlider leaves out.
class DeveloperMenuIntSliderUiComponent : public DeveloperMenuSliderUiComponent {
public:
    const std::type_info& GetDomainType() const override { return typeid(DeveloperMenuIntSlider); }
    void Bind(const std::shared_ptr<DeveloperMenuElement>& binding) override;

protected:
    void OnSliderValueChanged(float value) override;
    void OnPointerUp() override;

private:
    void Step(int32_t difference);
    // The element in its own type, beside the base's general pointer, so that the handlers need no
    // cast. It has to be replaced at each new binding too, or the handlers would go on changing
    // the previous element.
    std::shared_ptr<DeveloperMenuIntSlider> _activeElement;
};

// Differs from the integer slider in that its values have a set number of decimal places. With two
// places, 0.125 becomes 0.12 and 0.375 becomes 0.38, as a half goes to the even neighbour.
class DeveloperMenuFloatSliderUiComponent : public DeveloperMenuSliderUiComponent {
public:
    const std::type_info& GetDomainType() const override { return typeid(DeveloperMenuFloatSlider); }
    void Bind(const std::shared_ptr<DeveloperMenuElement>& binding) override;

    /// Rounds to the element's places, halves to even.
    static float Rounded(float value, int decimalPlaces);

protected:
    void OnSliderValueChanged(float value) override;
    void OnPointerUp() override;
    void RefreshValueText() override;

private:
    void Step(float difference);
    std::shared_ptr<DeveloperMenuFloatSlider> _activeElement;
};

/// One row of a list renderer: a button that reports its row's index and label.
class DeveloperMenuRowUiComponent : public Engine::Component {
public:
    using ClickCallback = std::function<void(int, const std::string&)>;

    Ref<Engine::Button> Button;
    Ref<Engine::Text> LabelText;
    Ref<Engine::Image> Background;
    // Starts empty, and calling an empty std::function throws std::bad_function_call, so it must
    // be set or tested before a call.
    ClickCallback OnButtonClickCallback;
    std::string Label;
    int Index = 0;

protected:
    void OnCreated() override;
    /// Shows the label and replaces the click's callback.
    void Store(int index, std::string label, ClickCallback callback);
};

/// A row of a check list.
class DeveloperMenuCheckListItemUiComponent : public DeveloperMenuRowUiComponent {
public:
    // Both icons are null until set. The row only refers to them: it declares no destructor, so
    // destroying it does not free the sprites.
    Engine::Sprite* DeselectedIcon = nullptr;
    Engine::Sprite* SelectedIcon = nullptr;
    Ref<Engine::Image> Icon;
    bool IsSelected = false;

    void Bind(int index, std::string label, bool selected, ClickCallback callback);
    void SetSelected(bool selected);
};

/// A row of a choice.
class DeveloperMenuDropdownItemUiComponent : public DeveloperMenuRowUiComponent {
public:
    Ref<Engine::Image> Image;

    void Bind(int index, std::string label, bool selected, ClickCallback callback);
    // This row has no field for the flag, unlike the check list row with its IsSelected, so the
    // caller has to know the state and pass it.
    void SetSelected(bool selected);
};

/// A row of a deletable list.
class DeveloperMenuListItemUiComponent : public DeveloperMenuRowUiComponent {
public:
    void Bind(int index, std::string label, ClickCallback callback);
};

/// A title over rows made from a template.
template <class Element, class Row>
class DeveloperMenuRowsUi : public DeveloperMenuElementUi<Element> {
public:
    Ref<Row> RowTemplate;
    Ref<Engine::Text> LabelText;
    Ref<Engine::RectTransform> Content;
    // Returns the live vector. MakeRows makes fresh rows, so a row taken from here should be
    // fetched again after a new binding.
    const std::vector<Ref<Row>>& Rows() const { return _rows; }

protected:
    /// Titles the element and makes `count` fresh rows.
    void MakeRows(const std::string& label, size_t count);
    // Protected so that a subclass's Show can fill the rows. MakeRows has to run first, as the
    // vector is empty until then.
    std::vector<Ref<Row>> _rows;
};

// MakeRows has no body in this header, so its definition must be visible, or explicitly
// instantiated, for this pair of template arguments.
class DeveloperMenuCheckListStringUiComponent
    : public DeveloperMenuRowsUi<DeveloperMenuCheckListString, DeveloperMenuCheckListItemUiComponent> {
protected:
    void Show(const std::shared_ptr<DeveloperMenuCheckListString>& element) override;
};

// Shares its row class with the string check list but not its element class, and GetDomainType can
// name just one, hence a component of its own.
class DeveloperMenuCheckListEnumUiComponent
    : public DeveloperMenuRowsUi<DeveloperMenuCheckListEnum, DeveloperMenuCheckListItemUiComponent> {
protected:
    void Show(const std::shared_ptr<DeveloperMenuCheckListEnum>& element) override;
};

class DeveloperMenuDropdownUiComponent
    : public DeveloperMenuRowsUi<DeveloperMenuDropdown, DeveloperMenuDropdownItemUiComponent> {
protected:
    void Show(const std::shared_ptr<DeveloperMenuDropdown>& element) override;
};

class DeveloperMenuDropdownEnumUiComponent
    : public DeveloperMenuRowsUi<DeveloperMenuDropdownEnum, DeveloperMenuDropdownItemUiComponent> {
protected:
    void Show(const std::shared_ptr<DeveloperMenuDropdownEnum>& element) override;
};

class DeveloperMenuDropdownEnumFlagsUiComponent
    : public DeveloperMenuRowsUi<DeveloperMenuDropdownEnumFlags, DeveloperMenuDropdownItemUiComponent> {
protected:
    void Show(const std::shared_ptr<DeveloperMenuDropdownEnumFlags>& element) override;

private:
    // Gets the element by const reference: the marks are derived from its value and do not change
    // it through this parameter.
    void MarkRows(const DeveloperMenuDropdownEnumFlags& element);
    std::vector<EnumValue> _values;
};

class DeveloperMenuListUiComponent : public DeveloperMenuRowsUi<DeveloperMenuList, DeveloperMenuListItemUiComponent> {
protected:
    void Show(const std::shared_ptr<DeveloperMenuList>& element) override;
};

} // namespace Korvalen::DeveloperMenu
