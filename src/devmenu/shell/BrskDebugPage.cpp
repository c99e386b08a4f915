/*
 * Turns menu items into page elements and keeps those elements current between builds. RenderItem
 * creates the elements for an item's kind and records labels, toggles and sliders in binding
 * lists, which RefreshBindings later compares with the items' getters. CaptureSliderFirstValues
 * has to run before RenderItem, because the reset buttons depend on the maps it fills, and
 * RegisterItemLocators has to run before SendButtonStyling, which passes the locators on. Sliders,
 * choices and successful actions ask for a rebuild instead of altering the elements themselves.
 * The callbacks that use the page reach it through a weak pointer, since they may outlive it.
 */
#include "devmenu/shell/BrskDebugPage.h"

#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/shell/BrskDeveloperMenuInitializer.h"
#include "devmenu/shell/BrskDeveloperMenuState.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Korvalen::Brisklane {

using namespace DeveloperMenu;
using Kind = BrskDeveloperMenuItemKind;

// Sums up the shown items as text, so that two lists can be compared cheaply. Titles, label texts
// and slider values are left out, so a change in those alone gives the same signature. An
// unblocked item of kind Action with key "a", section "S" and no reason gives "Action:a:S:False:".
std::string BrskDebugPage::Signature(const BrskDeveloperMenuItems& items, bool withChoice) {
    std::string signature;
    for (const auto& item : items) {
        if (!item || !item->ShouldShow()) continue;
        if (!signature.empty()) signature += '|';
        signature += fmt::format("{}:{}:{}:{}:{}", Engine::EnumName(item->Kind), item->UniqueKey, item->Section,
                                 item->IsBlocked ? "True" : "False", item->BlockedReason);
        if (!withChoice) continue;
        // The extra colon is added for every shown kind, the number only for choices. A choice
        // without a getter counts as -1.
        signature += ':';
        if (item->Kind == Kind::ChoiceButtons)
            signature += std::to_string(item->GetChoiceValue ? item->GetChoiceValue() : -1);
    }
    return signature;
}

// Also drops null entries. The helpers that take items further down mostly dereference them
// without a check, so they expect a list filtered this way.
BrskDeveloperMenuItems BrskDebugPage::ShownItems(const BrskDeveloperMenuItems& items) {
    BrskDeveloperMenuItems shown;
    for (const auto& item : items)
        if (item && item->ShouldShow()) shown.push_back(item);
    return shown;
}

// Puts a gap after an item that asks for one, or between a label and a following non-label of the
// same section. With labels A and B and then action C in one section, A gets no gap and B gets
// one. The last item gets none, even if it asks.
bool BrskDebugPage::ShouldAddSpacingAfter(const BrskDeveloperMenuItems& items, size_t index) {
    // Written with `index + 1` because `size() - 1` would wrap around on an empty list.
    if (index + 1 >= items.size()) return false;
    const Item& item = *items[index];
    if (item.AddSpacingAfter) return true;
    const Item& next = *items[index + 1];
    return item.Kind == Kind::Label && next.Section == item.Section && next.Kind != Kind::Label;
}

// The tolerance grows with the larger magnitude: around 100 it is about 0.0001, so 100 and
// 100.00005 are equal, while 1 and 1.00001 are not. The tiny floor matters for two zeros, whose
// difference of 0 would not be less than a tolerance of 0.
bool BrskDebugPage::ApproximatelyEqual(float a, float b) {
    const float largest = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(0.000001f * largest, 8 * std::numeric_limits<float>::denorm_min());
}

// Follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives 4. The
// result must fit in an int32_t.
int32_t BrskDebugPage::ToNearestInt(float value) {
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(value)));
}

// Option 2 of item "x" becomes "x:choice:2". Object names, locators and selected keys must all be
// made here, or they no longer match.
std::string BrskDebugPage::ChoiceKey(const Item& item, int32_t value) {
    return fmt::format("{}:choice:{}", item.UniqueKey, value);
}

// Has to run before a new build. Otherwise RefreshBindings would go on updating elements of the
// old build, and the label counts would continue from it and give wrong occurrence numbers. The
// first slider values are not touched, as CaptureSliderFirstValues clears them itself.
void BrskDebugPage::ClearBuild() {
    _labelBindings.clear();
    _toggleBindings.clear();
    _intSliderBindings.clear();
    _floatSliderBindings.clear();
    _buttonLabelCounts.clear();
    _buttonLocators.clear();
}

void BrskDebugPage::CaptureSliderFirstValues(const BrskDeveloperMenuItems& items) {
    _initialIntSliderValues.clear();
    _initialFloatSliderValues.clear();
    for (const auto& item : ShownItems(items)) {
        if (item->Kind == Kind::FloatSlider) {
            const float current = item->GetFloatValue ? item->GetFloatValue() : 0;
            // The value comes from BrskDeveloperMenuState and not straight from the getter. After
            // a slider move and a rebuild, the current reading would pass for the first one and no
            // reset button would appear.
            _initialFloatSliderValues[item->UniqueKey] =
                BrskDeveloperMenuState::GetOrCaptureInitialFloatSliderValue(item->UniqueKey, current);
        } else if (item->Kind == Kind::IntSlider) {
            const int32_t current = item->GetIntValue ? item->GetIntValue() : 0;
            _initialIntSliderValues[item->UniqueKey] =
                BrskDeveloperMenuState::GetOrCaptureInitialIntSliderValue(item->UniqueKey, current);
        }
    }
}

void BrskDebugPage::RegisterLocator(const std::string& key, const std::string& label) {
    if (key.empty() || label.empty()) return;
    // Buttons can share a label, so a locator adds the number of earlier ones: three buttons named
    // "Start" get 0, 1 and 2. The order of registration decides the numbers, so it has to follow
    // the order on the page.
    int32_t& count = _buttonLabelCounts[label];
    _buttonLocators[key] = {key, label, count};
    ++count;
}

void BrskDebugPage::RegisterItemLocators(const BrskDeveloperMenuItems& items) {
    for (const auto& item : items) {
        if (item->Kind == Kind::ChoiceButtons)
            for (const auto& option : item->ChoiceOptions)
                RegisterLocator(ChoiceKey(*item, option.Value), option.Label);
        else if (item->Kind == Kind::Action)
            RegisterLocator(item->UniqueKey, item->Title);
    }
}

std::map<std::string, Engine::Color> BrskDebugPage::ExtraColors(const BrskDeveloperMenuItems& items) const {
    std::map<std::string, Engine::Color> colors;
    for (const auto& item : items) {
        Engine::Color color;
        if (BrskDeveloperMenuRegistry::TryGetItemButtonColor(item.get(), color)) colors[item->UniqueKey] = color;
    }
    return colors;
}

std::vector<std::string> BrskDebugPage::SelectedKeys(const BrskDeveloperMenuItems& items) const {
    std::vector<std::string> keys;
    for (const auto& item : items) {
        if (item->Kind != Kind::ChoiceButtons || !item->GetChoiceValue || item->ChoiceOptions.empty()) continue;
        const int32_t value = item->GetChoiceValue();
        // Options with an empty label are passed over, in step with RegisterLocator, which makes
        // no locator for them. A value that matches no option selects nothing.
        for (const auto& option : item->ChoiceOptions)
            if (option.Value == value && !option.Label.empty()) keys.push_back(ChoiceKey(*item, option.Value));
    }
    return keys;
}

std::vector<std::string> BrskDebugPage::BlockedKeys(const BrskDeveloperMenuItems& items) const {
    std::vector<std::string> keys;
    for (const auto& item : items)
        if (item->IsBlocked) keys.push_back(item->UniqueKey);
    return keys;
}

void BrskDebugPage::SendButtonStyling(const std::vector<std::string>& blocked,
                                      const std::map<std::string, Engine::Color>& colors,
                                      const std::vector<std::string>& selected) {
    // Without an initializer the styling is skipped.
    if (const Ref<BrskDeveloperMenuInitializer> initializer = BrskDeveloperMenuInitializer::Instance())
        initializer->SetCurrentButtonColors(&blocked, &colors, &selected, &_buttonLocators);
}

void BrskDebugPage::AddStatus(const std::string& value) {
    AddLabel("Status", value)->ObjectName = "status";
}

void BrskDebugPage::RenderItem(const ItemPointer& item, bool spacerAfterChoice) {
    // A callback may fire after the page is gone; the weak pointer lets it notice that, where a
    // bare `this` would dangle.
    const std::weak_ptr<DeveloperMenuPage> weakPage = weak_from_this();
    const auto rebuild = [weakPage] {
        if (const auto page = weakPage.lock()) page->RequestRebuild();
    };
    switch (item->Kind) {
    // `this` is used only after the lock has succeeded, and the locked pointer keeps the page
    // alive while Press runs.
    case Kind::Action: {
        // The element holds its item until the page builds again.
        AddButton(item->Title, [this, weakPage, item] {
            if (const auto page = weakPage.lock()) Press(item);
        })->ObjectName = item->UniqueKey;
        break;
    }
    case Kind::Label: {
        const std::string value = item->GetLabelValue ? item->GetLabelValue() : "";
        const auto label = AddLabel(item->FullWidth ? "" : item->Title, value);
        label->ObjectName = item->UniqueKey;
        _labelBindings.push_back({item, label});
        break;
    }
    // A toggle asks for no rebuild. If its setter refuses the change, RefreshBindings puts the
    // shown state back to what the getter says.
    case Kind::Toggle: {
        const auto setter = item->SetToggleValue;
        const auto toggle =
            AddToggle(item->Title, item->GetToggleValue ? item->GetToggleValue() : false, [setter](bool state) {
                if (setter) setter(state);
            });
        toggle->ObjectName = item->UniqueKey;
        _toggleBindings.push_back({item, toggle});
        break;
    }
    case Kind::IntSlider: {
        const auto setter = item->SetIntValue;
        // The callback ends in a rebuild, so it waits for the release: rebuilding at each step of
        // a drag would replace the slider being dragged.
        const auto slider =
            AddIntSlider(item->Title, item->GetIntValue ? item->GetIntValue() : 0, ToNearestInt(item->MinValue),
                         ToNearestInt(item->MaxValue), SliderCallbackMode::OnRelease, [setter, rebuild](int32_t value) {
                             if (setter) setter(value);
                             rebuild();
                         });
        slider->ObjectName = item->UniqueKey;
        _intSliderBindings.push_back({item, slider});
        AddResetButton(item);
        break;
    }
    case Kind::FloatSlider: {
        const auto setter = item->SetFloatValue;
        const auto slider =
            AddFloatSlider(item->Title, item->GetFloatValue ? item->GetFloatValue() : 0, item->MinValue, item->MaxValue,
                           item->DecimalPlaces, SliderCallbackMode::OnRelease, [setter, rebuild](float value) {
                               if (setter) setter(value);
                               rebuild();
                           });
        slider->ObjectName = item->UniqueKey;
        _floatSliderBindings.push_back({item, slider});
        AddResetButton(item);
        break;
    }
    // Choices go into no binding list, so RefreshBindings does not reach them, and a press asks
    // for a rebuild instead.
    case Kind::ChoiceButtons: {
        if (!item->Title.empty()) AddHeader(item->Title);
        std::vector<std::shared_ptr<DeveloperMenuButton>> buttons;
        const auto setter = item->SetChoiceValue;
        for (const auto& option : item->ChoiceOptions) {
            const int32_t value = option.Value;
            auto button = std::make_shared<DeveloperMenuButton>(option.Label, [setter, value, rebuild] {
                if (setter) setter(value);
                rebuild();
            });
            button->ObjectName = ChoiceKey(*item, option.Value);
            if (!option.IsInteractable) button->SetInteractable(false);
            buttons.push_back(std::move(button));
        }
        // A column count below 1 falls back to 3, so 0 gives 3 columns while 2 stays 2.
        AddButtonGroup(item->ChoiceColumns < 1 ? 3 : item->ChoiceColumns, std::move(buttons))->ObjectName =
            item->UniqueKey;
        if (spacerAfterChoice) AddSpacing();
        break;
    }
    }
}

// Reports the outcome in either case but rebuilds only after success. An item without an action,
// or one whose action throws a std::exception, counts as failed and leaves the page as it is.
void BrskDebugPage::Press(const ItemPointer& item) {
    bool succeeded = false;
    // Works on a copy, so the function stays alive even if the action replaces the one stored in
    // the item.
    if (const auto action = item->ExecuteAction) {
        try {
            action();
            succeeded = true;
        } catch (const std::exception& error) {
            Engine::Log::Error(fmt::format("The developer menu's \"{}\" failed: {}", item->Title, error.what()));
        }
    }
    if (const Ref<BrskDeveloperMenuInitializer> initializer = BrskDeveloperMenuInitializer::Instance())
        initializer->NotifyActionFeedback(item->UniqueKey, succeeded);
    if (succeeded) RequestRebuild();
}

// Adds the button only while the slider is away from its first value. With a first value of 3 and
// a current one of 5, "Reset" plus the title appears and sets 3 again; the rebuild that follows
// then finds no difference and leaves the button out.
void BrskDebugPage::AddResetButton(const ItemPointer& item) {
    const std::weak_ptr<DeveloperMenuPage> weakPage = weak_from_this();
    if (item->Kind == Kind::IntSlider) {
        const auto first = _initialIntSliderValues.find(item->UniqueKey);
        if (first == _initialIntSliderValues.end() || !item->GetIntValue || item->GetIntValue() == first->second)
            return;
        const int32_t value = first->second;
        const auto setter = item->SetIntValue;
        AddButton("Reset " + item->Title, [setter, value, weakPage] {
            if (setter) setter(value);
            if (const auto page = weakPage.lock()) page->RequestRebuild();
        })->ObjectName = item->UniqueKey + ":reset";
        return;
    }
    const auto first = _initialFloatSliderValues.find(item->UniqueKey);
    if (first == _initialFloatSliderValues.end()) return;
    // Without a getter the first value stands in for the current one, so the two compare equal and
    // no button is added. The int branch tests the getter for the same result.
    const float current = item->GetFloatValue ? item->GetFloatValue() : first->second;
    if (ApproximatelyEqual(current, first->second)) return;
    const float value = first->second;
    const auto setter = item->SetFloatValue;
    AddButton("Reset " + item->Title, [setter, value, weakPage] {
        if (setter) setter(value);
        if (const auto page = weakPage.lock()) page->RequestRebuild();
    })->ObjectName = item->UniqueKey + ":reset";
}

// Claims a turn as well as testing for it: a call at 10.0 returns true and sets the next turn to
// 10.25, so 10.1 gives false and 10.3 gives true. Ask once per update, since a second call
// straight after a true one returns false.
bool BrskDebugPage::IsPollDue() {
    constexpr float PollSeconds = 0.25f;
    const float now = Engine::Time::Unscaled();
    if (now < _nextPollTime) return false;
    _nextPollTime = now + PollSeconds;
    return true;
}

void BrskDebugPage::ResetPolling() {
    // Zero is not ahead of the clock, so the next IsPollDue returns true at once.
    _nextPollTime = 0;
}

// Writes to an element only when its value differs. The fallbacks for missing getters are the same
// as in RenderItem, so an item without a getter does not look changed, and floats are compared
// with a tolerance so that rounding alone causes no write.
void BrskDebugPage::RefreshBindings() {
    for (const auto& [item, element] : _labelBindings) {
        std::string value = item->GetLabelValue ? item->GetLabelValue() : "";
        if (value != element->Value()) element->SetValue(std::move(value));
    }
    for (const auto& [item, element] : _toggleBindings) {
        const bool state = item->GetToggleValue ? item->GetToggleValue() : false;
        if (state != element->State()) element->SetState(state);
    }
    for (const auto& [item, element] : _intSliderBindings) {
        const int32_t value = item->GetIntValue ? item->GetIntValue() : 0;
        if (value != element->Value()) element->SetValue(value);
    }
    for (const auto& [item, element] : _floatSliderBindings) {
        const float value = item->GetFloatValue ? item->GetFloatValue() : 0;
        if (!ApproximatelyEqual(value, element->Value())) element->SetValue(value);
    }
}

} // namespace Korvalen::Brisklane
