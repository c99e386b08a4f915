/*
 * Turns a tap on a text into a dialog action, or into callbacks, when the letter under the finger
 * lies between two markers. A click is first checked against CanTriggerPointerClick, then its
 * screen point is matched to a character, and that character's byte offset is compared with the
 * cached offsets of the markers. The cache is filled by the first click that passes the check and
 * goes stale when the text changes, until SetIndex runs again.
 */
#include "ui/toolkit/buttons/ClickableText.h"

#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/buttons/ActionTarget.h"

namespace Korvalen::Brisklane {

namespace {

int ByteOf(const Engine::Text& text, const std::string& marker) {
    const size_t offset = text.ShownText().find(marker);
    return offset == std::string::npos ? -1 : static_cast<int>(offset);
}

/// A letter's ink is too small a target for a finger, so its whole place in the line counts.
Rect CellOf(const Engine::CharacterBox& character) {
    // The pen stands on the baseline, so the cell starts one descent below it and its height is
    // ascent plus descent.
    const float descent = Engine::Font::Descent * character.FontSize;
    return {character.Pen.x, character.Pen.y - descent, character.Advance,
            Engine::Font::Ascent * character.FontSize + descent};
}

} // namespace

DESCRIBE(ClickableText, Engine::Component) {
    OwnUnlessSet(type, "Text", &ClickableText::Text);
    FIELD(ClickableTextStartString);
    FIELD(ClickableTextEndString);
    FIELD(ClickDialogAction);
    FIELD(ClickDialogActionData);
    type.Shorthand({"ClickableTextStartString", "ClickableTextEndString", "ClickDialogAction"});
}

DESCRIBE(ClickableTextDelegate, ClickableText) {
    type.Field("OnClick", &ClickableTextDelegate::Calls);
}

void ClickableText::RegisterClick(DialogAction action, Payload data) {
    ClickDialogAction = action;
    // Replaces the data even with none, which is how UnregisterClick clears it together with the
    // action.
    ClickDialogActionData = std::move(data);
}

void ClickableText::SetIndex() {
    _clickableTextStartByte = ByteOf(*Text, ClickableTextStartString);
    _clickableTextEndByte = ByteOf(*Text, ClickableTextEndString);
}

int ClickableText::GetIndexOfClick(Vector2 screenPoint, const Engine::Camera* camera) const {
    const std::optional<Vector2> point = Text->RectTransform().ScreenToLocalPoint(screenPoint, camera);
    if (!point) return -1;
    const auto& characters = Text->CurrentLayout().Characters();
    // Markup characters are passed over, so a tap can only land on a character that is not markup.
    const auto hit = std::ranges::find_if(
        characters, [&](const auto& character) { return !character.IsMarkup && CellOf(character).Contains(*point); });
    return hit == characters.end() ? -1 : static_cast<int>(hit - characters.begin());
}

void ClickableText::OnPointerClick(Engine::PointerEvent& event) {
    if (!CanTriggerPointerClick()) return;
    // This tests whether the offsets were ever looked up, not their values: 0 and -1 both count as
    // known and cause no new search.
    if (!_clickableTextStartByte || !_clickableTextEndByte) SetIndex();
    // Set before the hit test, so a click that misses the link is marked as used too.
    event.Used = true;
    const int index = GetIndexOfClick(event.Position, event.PressCamera.Get());
    if (index < 0) return;
    // By where the letter stands in the text: a line that reads right to left is drawn in an order of its own.
    const int byte = Text->CurrentLayout().Characters()[index].ByteOffset;
    // Both bounds are exclusive. In "Read [terms] now" with the brackets as markers, they stand at
    // bytes 5 and 11, so bytes 6 to 10 fire. A missing end marker is -1, which no offset is below,
    // so nothing fires.
    if (byte > *_clickableTextStartByte && byte < *_clickableTextEndByte) FireActionClick();
}

bool ClickableText::CanTriggerPointerClick() const {
    return IsClickActionSet() && ActionTarget<DialogAction>::IsReady();
}

bool ClickableText::FireActionClick() {
    return ActionTarget<DialogAction>::Fire(ClickDialogAction, ClickDialogActionData);
}

void ClickableText::OnCreated() {
    if (Text) Text->RaycastTarget = true;
}

bool ClickableTextDelegate::FireActionClick() {
    if (!CanTriggerPointerClick()) return false;
    // Calls from content run before the handlers of the event; the dialog machine is not asked.
    Engine::MethodCall::InvokeAll(Calls, Owner());
    ClickDialogDelegate.Raise();
    return true;
}

} // namespace Korvalen::Brisklane
