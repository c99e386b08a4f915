#pragma once

#include "engine/canvas/widgets/ITappable.h"
#include "engine/core/Payload.h"
#include "ui/toolkit/buttons/KvSelectable.h"

#include <functional>
#include <optional>

namespace Korvalen::Engine {
class Slider;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// A debug screen's button that calls one action with one data object when tapped.
class DebugButton : public KvSelectable, public Engine::IPointerClickHandler, public Engine::ITappable {
public:
    using Action = std::function<void(const Engine::Payload&)>;

    Ref<Engine::Text> TextElement;

    std::string Text() const;
    void SetText(std::string_view text);
    /// Replaces the earlier action and data.
    void AddAction(Action action, Engine::Payload data = {});
    void Clear();
    void SelectAndUpdate(bool selected);

    void OnPointerClick(Engine::PointerEvent& event) override;
    bool AcceptsTap() const override { return AcceptsInput(); }

private:
    Engine::Payload _data;
    Action _action;
};

/// What a debug label reads of an object: a field's or a property's value as text, or none for an absent value.
struct DebugMemberInfo {
    enum class MemberKind { Field, Property, Other };
    std::string Name;
    MemberKind Kind = MemberKind::Field;
    std::function<std::optional<std::string>(const void* object)> Read;
};

/// Shows a member's value on a given object, or a given text.
class DebugLabel : public Engine::Component {
public:
    Ref<Engine::Text> TextElement;
    std::optional<DebugMemberInfo> MemberInfo;
    std::function<std::string()> DirectFuncReference;

    /// "null" when the value is none, or there is no member that reads it.
    void UpdateLabel(const void* object);
    void UpdateLabel(std::string_view text);
    void Clear() { DirectFuncReference = nullptr; }
};

/// The engine's slider, reporting each change with a member and an id to one action.
class DebugSlider : public Engine::Component {
public:
    using Action = std::function<void(const DebugMemberInfo*, int id, float value)>;

    Ref<Engine::Slider> Slider;
    std::string SliderInfo;

    int Id() const { return _id; }
    void AddAction(Action action, std::optional<DebugMemberInfo> member, int id, std::string info);
    /// Removes every listener of the slider's changes, also those that others added.
    void Clear();

private:
    void OnValueChanged(float value);

    int _id = -1;
    std::optional<DebugMemberInfo> _memberInfo;
    Action _action;
};

} // namespace Korvalen::Brisklane
