/*
 * A button, a label and a slider for debug panels, which leave the real work to whoever sets them
 * up. The button and the slider call an action stored by AddAction and let go of it in Clear,
 * after which they can be set up anew. The label reads its value from an object through
 * MemberInfo.
 */
#include "devmenu/debug/DebugWidgets.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/Slider.h"

namespace Korvalen::Brisklane {

DESCRIBE(DebugButton, KvSelectable) {
    type.Field("Text", &DebugButton::TextElement);
}

std::string DebugButton::Text() const {
    return TextElement ? TextElement->Content() : "";
}

void DebugButton::SetText(std::string_view text) {
    if (TextElement && TextElement->Content() != text) TextElement->SetContent(text);
}

void DebugButton::AddAction(Action action, Engine::Payload data) {
    _action = std::move(action);
    _data = std::move(data);
}

void DebugButton::Clear() {
    _action = nullptr;
    _data = {};
    SelectAndUpdate(false);
}

void DebugButton::SelectAndUpdate(bool selected) {
    Select(selected);
    ForceStateReevaluation();
}

void DebugButton::OnPointerClick(Engine::PointerEvent&) {
    if (!AcceptsInput()) return;
    // The action may clear this button, so it runs from a copy.
    if (const Action action = _action) action(_data);
}

DESCRIBE(DebugLabel, Engine::Component) {
    type.Field("Text", &DebugLabel::TextElement);
}

void DebugLabel::UpdateLabel(const void* object) {
    std::optional<std::string> value;
    // With no member, no reader or the kind Other, the value stays empty and the label shows
    // "null".
    if (MemberInfo && MemberInfo->Read && MemberInfo->Kind != DebugMemberInfo::MemberKind::Other)
        value = MemberInfo->Read(object);
    UpdateLabel(value.value_or("null"));
}

void DebugLabel::UpdateLabel(std::string_view text) {
    if (TextElement) TextElement->SetContent(text);
}

DESCRIBE(DebugSlider, Engine::Component) {
    FIELD(Slider);
}

void DebugSlider::AddAction(Action action, std::optional<DebugMemberInfo> member, int id, std::string info) {
    _id = id;
    _memberInfo = std::move(member);
    _action = std::move(action);
    SliderInfo = std::move(info);
    if (Slider) Slider->ValueChanged.Add(this, &DebugSlider::OnValueChanged);
}

void DebugSlider::OnValueChanged(float value) {
    // Called from a copy, as in the button, because the action may call Clear. The member pointer
    // refers to this slider's own _memberInfo, so it holds only until Clear or the next AddAction;
    // it is null when no member was given.
    if (const Action action = _action) action(_memberInfo ? &*_memberInfo : nullptr, _id, value);
}

void DebugSlider::Clear() {
    _id = -1;
    _memberInfo.reset();
    _action = nullptr;
    SliderInfo.clear();
    // Removes the handler that AddAction registered, so that setting the slider up again leaves
    // one and not two.
    if (Slider) Slider->ValueChanged.Clear();
}

} // namespace Korvalen::Brisklane
