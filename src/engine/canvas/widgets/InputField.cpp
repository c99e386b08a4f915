/*
 * Keeps what the player types in `_content` and mirrors it to the label. While the field is
 * focused, `OnUpdateSelected` passes new characters through the filter in `WithTyped` and stores
 * the result with `SetContent`, which reports a change. `Focus` starts a spell of typing and
 * `EndEditing` ends it, with `_status` telling which state holds. `OnLateFrame` then places the
 * caret from the label's layout.
 */
#include "engine/canvas/widgets/InputField.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/text/DrawingOrder.h"
#include "engine/core/text/Unicode.h"
#include "engine/core/time/Time.h"
#include <unicode/uchar.h>

namespace Korvalen::Engine {
namespace {

constexpr float BlinkSeconds = 1;
constexpr float CaretWidth = 4;

// A minus counts only as the first character: "-5" can be typed, "5-" cannot.
bool IsNumberCharacter(const std::string& before, char32_t character) {
    return (character >= '0' && character <= '9') || (character == '-' && before.empty());
}

} // namespace

DESCRIBE_ENUM(InputContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password);

DESCRIBE(InputField, Selectable) {
    REQUIRED(Label);
    FIELD(Placeholder);
    FIELD(ContentType);
    FIELD(CharacterLimit);
    type.Property("Text", &InputField::Content, &InputField::SetContentWithoutNotify);
}

void InputField::SetContent(std::string_view text) {
    const std::string before = _content;
    SetContentWithoutNotify(text);
    // Compared after filtering, so input that is rejected whole raises nothing. Listeners get a
    // copy, which stays as it is if one of them sets the content again.
    if (_content != before) ValueChanged.Raise(std::string(_content));
}

void InputField::SetContentWithoutNotify(std::string_view text) {
    // Filtering from an empty start holds text set by code to the same content type and limit as
    // typing.
    _content = WithTyped("", text);
    if (IsActiveAndEnabled()) ShowContent();
}

void InputField::Focus() {
    if (IsFocused() || !AcceptsInput()) return;
    Select();
    _status = KeyboardStatus::Visible;
    Input::SetTextEntry(true);
    if (!_caret) CreateCaret();
    ShowContent();
}

void InputField::OnUpdateSelected() {
    // After Enter the field can still be selected without being focused.
    if (!IsFocused()) return;
    if (Input::KeyPressed(Key::Backspace) && !_content.empty()) {
        // Removes a whole code point, since cutting one byte could leave broken UTF-8.
        const std::u32string characters = ToUtf32(_content);
        SetContent(ToUtf8(characters.substr(0, characters.size() - 1)));
    }
    if (!Input::TypedText().empty()) SetContent(WithTyped(_content, Input::TypedText()));
    // Comes last, so that characters typed in the same frame are part of what is submitted.
    if (Input::KeyPressed(Key::Enter)) EndEditing(KeyboardStatus::Done);
}

void InputField::OnDeselect() {
    Unfocus();
    Selectable::OnDeselect();
}

void InputField::OnActivated() {
    Selectable::OnActivated();
    ShowContent();
}

void InputField::OnDeactivated() {
    Unfocus();
    Selectable::OnDeactivated();
}

void InputField::OnLateFrame() {
    if (!_caret) return;
    _blinkTime = Math::Repeat(_blinkTime + Time::UnscaledDelta(), BlinkSeconds);
    // Lit for the first half of each second. `ShowContent` resets the time, so the caret shows
    // right after a change.
    _caret->SetEnabled(IsFocused() && _blinkTime < BlinkSeconds / 2);
    if (!IsFocused()) return;

    const TextLayout& layout = Label->CurrentLayout();
    const TextLine& line = layout.Lines().back();
    // Where the caret stands without characters: a left edge at -100, a width of 200 and a share
    // of 0.5 give 0.
    const float emptyX =
        Label->RectTransform().LocalRect().x + Label->RectTransform().Width() * LeadingShare(Label->Alignment()).x;
    // The next letter is typed where the last one stands: at the left end of a line that reads right to left.
    const bool leftward = ContentType != InputContentType::Password && ReadsRightToLeft(_content);
    const auto& characters = layout.Characters();
    const float x = characters.empty() ? emptyX
                    : leftward         ? characters.front().Pen.x - CaretWidth
                                       : characters.back().Pen.x + characters.back().Advance + CaretWidth;
    _caret->RectTransform().SetSizeDelta({CaretWidth, layout.FontSizeUsed()});
    _caret->RectTransform().SetLocalPosition({x, line.Top - line.Height / 2, 0});
}

bool InputField::Accepts(const std::string& before, char32_t character) const {
    switch (ContentType) {
    case InputContentType::IntegerNumber: return IsNumberCharacter(before, character);
    case InputContentType::DecimalNumber:
        return IsNumberCharacter(before, character) || (character == '.' && before.find('.') == before.npos);
    case InputContentType::Alphanumeric: return character < 128 && u_isalnum(static_cast<UChar32>(character));
    default: return !u_iscntrl(static_cast<UChar32>(character));
    }
}

std::string InputField::WithTyped(std::string text, std::string_view typed) const {
    int length = static_cast<int>(ToUtf32(text).size());
    for (const char32_t character : ToUtf32(typed)) {
        // A rejected character is skipped and the rest still tried: with a limit of 3, typing
        // "a34" after "12" in an integer field gives "123".
        if ((CharacterLimit > 0 && length >= CharacterLimit) || !Accepts(text, character)) continue;
        text += ToUtf8(std::u32string_view(&character, 1));
        ++length;
    }
    return text;
}

void InputField::EndEditing(KeyboardStatus status) {
    if (!IsFocused()) return;
    // Set before the events, so that their listeners find the field unfocused and a nested call
    // returns at once.
    _status = status;
    Input::SetTextEntry(false);
    // A copy, so that a listener to `Submitted` may clear the field and `EditEnded` still reports
    // what was entered.
    const std::string text = _content;
    if (status == KeyboardStatus::Done) Submitted.Raise(text);
    EditEnded.Raise(text);
}

void InputField::ShowContent() {
    _blinkTime = 0;
    if (Placeholder) Placeholder->SetEnabled(_content.empty());
    if (!Label) return;
    // What the player types is never markup, and a long entry shrinks on its one line.
    Label->SetWraps(false);
    // One bullet for each code point, not for each byte.
    Label->SetPlainContent(OutsideText(
        ContentType == InputContentType::Password ? ToUtf8(std::u32string(ToUtf32(_content).size(), U'•')) : _content));
}

void InputField::CreateCaret() {
    // A child of the label, so that positions from the label's layout apply to it directly.
    _caret = SceneObject::Create<Engine::RectTransform>("Caret", &Label->GetTransform())->AddComponent<Engine::Image>();
    _caret->RaycastTarget = false;
    _caret->SetColor(Label->Color().WithAlpha(0.8f));
}

} // namespace Korvalen::Engine
