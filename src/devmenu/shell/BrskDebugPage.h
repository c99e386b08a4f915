#pragma once

#include "devmenu/framework/DeveloperMenuPage.h"
#include "devmenu/shell/BrskDeveloperMenuItemDefinition.h"

#include <map>
#include <set>

namespace Korvalen::Brisklane {

/// What the three debug pages share: how one item is shown and acts, the slider reset buttons, the spacing rule, the
/// in-place refresh of bound elements and the keyed buttons that the initializer styles.
class BrskDebugPage : public DeveloperMenu::DeveloperMenuPage, public DeveloperMenu::IDeveloperMenuUpdate {
public:
    using Item = BrskDeveloperMenuItemDefinition;
    using ItemPointer = BrskDeveloperMenuItemDefinition::Pointer;

    template <class E>
    struct Binding {
        ItemPointer Item;
        std::shared_ptr<E> Element;
    };
    using LabelBinding = Binding<DeveloperMenu::DeveloperMenuLabel>;
    using ToggleBinding = Binding<DeveloperMenu::DeveloperMenuToggleButton>;
    using IntSliderBinding = Binding<DeveloperMenu::DeveloperMenuIntSlider>;
    using FloatSliderBinding = Binding<DeveloperMenu::DeveloperMenuFloatSlider>;

    /// The kind, key, section and blocked state of each shown item; `withChoice` adds a choice item's value.
    static std::string Signature(const BrskDeveloperMenuItems& items, bool withChoice);
    static BrskDeveloperMenuItems ShownItems(const BrskDeveloperMenuItems& items);
    /// Never for the last item; always after one that asks; after a label that a control of its section follows.
    static bool ShouldAddSpacingAfter(const BrskDeveloperMenuItems& items, size_t index);
    /// Within a millionth of the larger magnitude, or a few of the smallest floats.
    static bool ApproximatelyEqual(float a, float b);
    /// Halves to even.
    static int32_t ToNearestInt(float value);
    static std::string ChoiceKey(const Item& item, int32_t value);

    const std::map<std::string, BrskDeveloperMenuButtonLocator>& ButtonLocators() const { return _buttonLocators; }

protected:
    using DeveloperMenuPage::DeveloperMenuPage;

    void ClearBuild();
    void CaptureSliderFirstValues(const BrskDeveloperMenuItems& items);
    /// Registers a keyed button; an empty key or text registers nothing.
    void RegisterLocator(const std::string& key, const std::string& label);
    /// Actions and choice options, in item order.
    void RegisterItemLocators(const BrskDeveloperMenuItems& items);
    std::map<std::string, Engine::Color> ExtraColors(const BrskDeveloperMenuItems& items) const;
    std::vector<std::string> SelectedKeys(const BrskDeveloperMenuItems& items) const;
    std::vector<std::string> BlockedKeys(const BrskDeveloperMenuItems& items) const;
    void SendButtonStyling(const std::vector<std::string>& blocked, const std::map<std::string, Engine::Color>& colors,
                           const std::vector<std::string>& selected);
    void AddStatus(const std::string& value);

    /// Adds the item's elements; `spacerAfterChoice` follows a choice's grid with a spacer of its own.
    void RenderItem(const ItemPointer& item, bool spacerAfterChoice);
    void RefreshBindings();
    /// Whether it is time, four times a second, to look again for items that came or went and to bring the bound
    /// values up to date. Both build the items' texts, and so allocate: done in the same frames, they leave the page
    /// allocating in few of them, so that a measure taken with the menu open reads the game and not the menu.
    /// `ResetPolling` makes the next frame's poll due.
    bool IsPollDue();
    void ResetPolling();

    std::vector<LabelBinding> _labelBindings;
    std::vector<ToggleBinding> _toggleBindings;
    std::vector<IntSliderBinding> _intSliderBindings;
    std::vector<FloatSliderBinding> _floatSliderBindings;
    std::map<std::string, int32_t> _initialIntSliderValues;
    std::map<std::string, float> _initialFloatSliderValues;
    std::map<std::string, int32_t> _buttonLabelCounts;
    std::map<std::string, BrskDeveloperMenuButtonLocator> _buttonLocators;

private:
    void Press(const ItemPointer& item);
    void AddResetButton(const ItemPointer& item);

    float _nextPollTime = 0;
};

} // namespace Korvalen::Brisklane
