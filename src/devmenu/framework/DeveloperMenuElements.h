#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Engine {
struct EnumInfo;
}

namespace Korvalen::DeveloperMenu {

class DeveloperMenuPage;

/// One control of a developer-menu page. It holds what its renderer shows and the callback through which a user's
/// action reaches the page's owner; it knows nothing of the screen. A change made by code marks it dirty, and the
/// renderer shows it in the next frame; a user's `Invoke` does not, since the renderer already shows the choice.
class DeveloperMenuElement {
public:
    virtual ~DeveloperMenuElement() = default;

    /// The name that its renderer's object takes, when set, so that a finger or a test can find it.
    std::string ObjectName;

    bool IsDirty() const { return _isDirty; }
    void SetDirty() { _isDirty = true; }
    /// For the renderer, once it shows the element anew.
    void ClearDirty() { _isDirty = false; }

protected:
    DeveloperMenuElement() = default;

private:
    bool _isDirty = false;
};

class DeveloperMenuButton : public DeveloperMenuElement {
public:
    DeveloperMenuButton(std::string label, std::function<void()> onClick)
        : Label(std::move(label)), OnClick(std::move(onClick)) {}

    const std::string Label;
    std::function<void()> OnClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) {
        _interactable = interactable;
        SetDirty();
    }
    void Invoke() const;

private:
    bool _interactable = true;
};

class DeveloperMenuToggleButton : public DeveloperMenuElement {
public:
    DeveloperMenuToggleButton(std::string label, bool defaultState, std::function<void(bool)> onClick)
        : Label(std::move(label)), OnClick(std::move(onClick)), _state(defaultState) {}

    const std::string Label;
    std::function<void(bool)> OnClick;

    bool State() const { return _state; }
    void SetState(bool enabled) {
        _state = enabled;
        SetDirty();
    }
    /// Flips the state, then reports the new one.
    void Invoke();

private:
    bool _state;
};

class DeveloperMenuButtonGroup : public DeveloperMenuElement {
public:
    DeveloperMenuButtonGroup(int columns, std::vector<std::shared_ptr<DeveloperMenuButton>> buttons, int spacing = 10)
        : Columns(columns), Buttons(std::move(buttons)), Spacing(spacing) {}

    const int Columns;
    const std::vector<std::shared_ptr<DeveloperMenuButton>> Buttons;
    const int Spacing;
};

class DeveloperMenuOpenPageButton : public DeveloperMenuElement {
public:
    explicit DeveloperMenuOpenPageButton(std::shared_ptr<DeveloperMenuPage> page) : Page(std::move(page)) {}

    const std::shared_ptr<DeveloperMenuPage> Page;
    bool Interactable() const { return true; }
};

class DeveloperMenuLabel : public DeveloperMenuElement {
public:
    DeveloperMenuLabel(std::string label, std::string value) : Label(std::move(label)), _value(std::move(value)) {}

    const std::string Label;
    const std::string& Value() const { return _value; }
    void SetValue(std::string value) {
        _value = std::move(value);
        SetDirty();
    }

private:
    std::string _value;
};

/// A section title; an empty label makes a gap.
class DeveloperMenuHeader : public DeveloperMenuElement {
public:
    explicit DeveloperMenuHeader(std::string label) : Label(std::move(label)) {}
    const std::string Label;
};

class DeveloperMenuFooter : public DeveloperMenuElement {
public:
    explicit DeveloperMenuFooter(std::string label) : Label(std::move(label)) {}
    const std::string Label;
};

/// When a slider's renderer reports a drag: at every change, or when the finger lifts.
enum class SliderCallbackMode { OnChange = 0, OnRelease = 1 };

/// A slider whose range always includes its first value.
template <class T>
class DeveloperMenuSlider : public DeveloperMenuElement {
public:
    std::function<void(T)> Callback;
    const std::string Label;

    T Value() const { return _value; }
    T MinValue() const { return _minValue; }
    T MaxValue() const { return _maxValue; }
    T DecrementStep() const { return _decrementStep; }
    T IncrementStep() const { return _incrementStep; }
    SliderCallbackMode Mode() const { return _mode; }

    T GetClampedValue(T value) const { return std::max(std::min(value, _maxValue), _minValue); }
    void SetValue(T value) {
        _value = GetClampedValue(value);
        SetDirty();
    }
    /// Neither reorders nor clamps the value again.
    void SetRange(T minRange, T maxRange) {
        _minValue = minRange;
        _maxValue = maxRange;
        SetDirty();
    }
    /// Stores the clamped value and reports the one given.
    void Invoke(T value) {
        _value = GetClampedValue(value);
        if (const auto callback = Callback) callback(value);
    }

protected:
    DeveloperMenuSlider(std::string label, T value, T minValue, T maxValue, SliderCallbackMode mode,
                        std::function<void(T)> callback, T decrementStep, T incrementStep)
        : Callback(std::move(callback)), Label(std::move(label)), _minValue(value < minValue ? value : minValue),
          _maxValue(value > maxValue ? value : maxValue), _decrementStep(decrementStep), _incrementStep(incrementStep),
          _mode(mode) {
        SetDirty();
        _value = GetClampedValue(value);
    }

private:
    T _value{};
    T _minValue;
    T _maxValue;
    T _decrementStep;
    T _incrementStep;
    SliderCallbackMode _mode;
};

class DeveloperMenuIntSlider : public DeveloperMenuSlider<int32_t> {
public:
    DeveloperMenuIntSlider(std::string label, int32_t value, int32_t minValue, int32_t maxValue,
                           SliderCallbackMode mode, std::function<void(int32_t)> callback, int32_t decrementStep = 1,
                           int32_t incrementStep = 1)
        : DeveloperMenuSlider(std::move(label), value, minValue, maxValue, mode, std::move(callback), decrementStep,
                              incrementStep) {}
};

class DeveloperMenuFloatSlider : public DeveloperMenuSlider<float> {
public:
    DeveloperMenuFloatSlider(std::string label, float value, float minValue, float maxValue, int numDecimalPlaces,
                             SliderCallbackMode mode, std::function<void(float)> callback, float decrementStep = 0.1f,
                             float incrementStep = 0.1f)
        : DeveloperMenuSlider(std::move(label), value, minValue, maxValue, mode, std::move(callback), decrementStep,
                              incrementStep),
          NumDecimalPlaces(numDecimalPlaces) {}

    const int NumDecimalPlaces;
};

/// A value of some described enumeration, with what the choice renderers need to list its siblings.
struct EnumValue {
    const Engine::EnumInfo* Info = nullptr;
    int64_t Value = 0;

    /// Every value of the enumeration, ordered by value read as an unsigned number.
    std::vector<EnumValue> AllValues() const;
    std::string Name() const;
    bool operator==(const EnumValue& other) const { return Info == other.Info && Value == other.Value; }
};

/// Rows that the user selects and deselects, in the order chosen.
template <class T>
class DeveloperMenuCheckList : public DeveloperMenuElement {
public:
    std::function<void(int, const T&)> OnChange;
    const std::string Label;
    const std::vector<T> Options;
    const std::vector<int>& SelectedIndexes() const { return _selectedIndexes; }

    void Invoke(int newSelection, const T& selectedOption) {
        const auto found = std::ranges::find(_selectedIndexes, newSelection);
        if (found != _selectedIndexes.end())
            _selectedIndexes.erase(found);
        else
            _selectedIndexes.push_back(newSelection);
        if (const auto onChange = OnChange) onChange(newSelection, selectedOption);
    }

protected:
    DeveloperMenuCheckList(std::string label, std::vector<T> options, std::vector<int> selected,
                           std::function<void(int, const T&)> onChange)
        : OnChange(std::move(onChange)), Label(std::move(label)), Options(std::move(options)),
          _selectedIndexes(std::move(selected)) {}

private:
    std::vector<int> _selectedIndexes;
};

class DeveloperMenuCheckListString : public DeveloperMenuCheckList<std::string> {
public:
    DeveloperMenuCheckListString(std::string label, std::vector<std::string> options, std::vector<int> selected = {},
                                 std::function<void(int, const std::string&)> onChange = {})
        : DeveloperMenuCheckList(std::move(label), std::move(options), std::move(selected), std::move(onChange)) {}
};

class DeveloperMenuCheckListEnum : public DeveloperMenuCheckList<EnumValue> {
public:
    DeveloperMenuCheckListEnum(std::string label, std::vector<EnumValue> options, std::vector<int> selected = {},
                               std::function<void(int, const EnumValue&)> onChange = {})
        : DeveloperMenuCheckList(std::move(label), std::move(options), std::move(selected), std::move(onChange)) {}
};

/// One of several strings.
class DeveloperMenuDropdown : public DeveloperMenuElement {
public:
    DeveloperMenuDropdown(std::string label, std::vector<std::string> options, int selectedOptionIndex,
                          std::function<void(int, const std::string&)> onChange = {})
        : OnChange(std::move(onChange)), Label(std::move(label)), _options(std::move(options)),
          _selectedOptionIndex(selectedOptionIndex) {}

    std::function<void(int, const std::string&)> OnChange;
    const std::string Label;
    const std::vector<std::string>& Options() const { return _options; }
    int SelectedOptionIndex() const { return _selectedOptionIndex; }

    void Invoke(int newSelectedOptionIndex, const std::string& selectedOption) {
        _selectedOptionIndex = newSelectedOptionIndex;
        if (const auto onChange = OnChange) onChange(newSelectedOptionIndex, selectedOption);
    }

private:
    std::vector<std::string> _options;
    int _selectedOptionIndex;
};

/// One value of an enumeration.
class DeveloperMenuDropdownEnum : public DeveloperMenuElement {
public:
    DeveloperMenuDropdownEnum(std::string label, EnumValue state, std::function<void(const EnumValue&)> onChange = {})
        : Label(std::move(label)), OnChange(std::move(onChange)), _state(state) {}

    const std::string Label;
    std::function<void(const EnumValue&)> OnChange;
    const EnumValue& State() const { return _state; }

    void Invoke(const EnumValue& state) {
        _state = state;
        if (const auto onChange = OnChange) onChange(_state);
    }

private:
    EnumValue _state;
};

/// Any set of a flags enumeration's bits.
class DeveloperMenuDropdownEnumFlags : public DeveloperMenuElement {
public:
    DeveloperMenuDropdownEnumFlags(std::string label, EnumValue state,
                                   std::function<void(const EnumValue&)> onChange = {})
        : OnChange(std::move(onChange)), Label(std::move(label)), _state(state) {}

    std::function<void(const EnumValue&)> OnChange;
    const std::string Label;
    const EnumValue& State() const { return _state; }

    /// The zero value clears every flag; a value whose bits are partly set clears them all; else they are added.
    void Invoke(const EnumValue& state);

private:
    EnumValue _state;
};

/// Entries that the user deletes one by one.
class DeveloperMenuList : public DeveloperMenuElement {
public:
    DeveloperMenuList(std::string label, std::vector<std::string> list,
                      std::function<void(int, const std::string&)> onRemove = {})
        : OnRemove(std::move(onRemove)), Label(std::move(label)), _list(std::move(list)) {}

    std::function<void(int, const std::string&)> OnRemove;
    const std::string Label;
    const std::vector<std::string>& List() const { return _list; }

    /// An index outside the list removes nothing and is still reported.
    void Invoke(int indexToRemove, std::string listItem);

private:
    std::vector<std::string> _list;
};

} // namespace Korvalen::DeveloperMenu
