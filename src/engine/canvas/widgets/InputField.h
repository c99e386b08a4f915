#pragma once

#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/Selectable.h"

namespace Korvalen::Engine {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
/// How the latest spell of typing stands.
enum class KeyboardStatus { Hidden, Visible, Done, LostFocus };

/// One line of text that the player types. A tap focuses it; Enter, or a tap elsewhere, ends the editing.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> Label;
    /// Shown while the field is empty.
    Ref<Graphic> Placeholder;
    InputContentType ContentType = InputContentType::Standard;
    /// In code points; 0 sets none.
    int CharacterLimit = 0;

    Event<const std::string&> ValueChanged;
    /// Enter was pressed; `EditEnded` follows.
    Event<const std::string&> Submitted;
    Event<const std::string&> EditEnded;

    const std::string& Content() const { return _content; }
    void SetContent(std::string_view text);
    void SetContentWithoutNotify(std::string_view text);
    bool IsFocused() const { return _status == KeyboardStatus::Visible; }
    KeyboardStatus Keyboard() const { return _status; }
    void Focus();
    void Unfocus() { EndEditing(KeyboardStatus::LostFocus); }

    void OnPointerClick(PointerEvent&) override { Focus(); }
    void OnUpdateSelected() override;
    void OnDeselect() override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Blinks the caret.
    void OnLateFrame() override;

private:
    bool Accepts(const std::string& before, char32_t character) const;
    std::string WithTyped(std::string text, std::string_view typed) const;
    void EndEditing(KeyboardStatus status);
    void ShowContent();
    void CreateCaret();

    std::string _content;
    KeyboardStatus _status = KeyboardStatus::Hidden;
    Ref<Engine::Image> _caret;
    float _blinkTime = 0;
};

} // namespace Korvalen::Engine
