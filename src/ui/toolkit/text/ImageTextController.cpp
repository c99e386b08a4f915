/*
 * Shows counts and clock times as rows of digit images. Each value goes through `SetDigits`, which
 * fills a row from its last image, the units, towards the left, so the lists must run from left to
 * right. Reading a layout fills in what it leaves out: digit sprites, rows found by name, and the
 * clock's separators. The plain count and each part of the clock remember what they last showed,
 * and an equal value is not drawn again.
 */
#include "ui/toolkit/text/ImageTextController.h"

#include "engine/assets/Describe.h"
#include "engine/core/text/Culture.h"
#include "ui/toolkit/text/DigitRow.h"

namespace Korvalen::Brisklane {

DESCRIBE(BaseImageTextController, Engine::Component) {
    FIELD(DigitSprites);
    FIELD(ShowLeadingZeros);
    type.AfterRead([](BaseImageTextController& text, const Engine::Node&, Engine::LoadContext&) {
        // Sprites are looked up by digit, so a layout that brings its own must list them from 0 to
        // 9.
        if (!text.DigitSprites.empty()) return;
        for (int digit = 0; digit < 10; ++digit)
            text.DigitSprites.push_back(&Engine::Assets::Require<Engine::Sprite>(fmt::format("UI/Digits/D{}", digit)));
    });
}

DESCRIBE(ImageTextController::NumbersWithSlash) {
    FIELD(FirstDigits);
    FIELD(LastDigits);
    FIELD(Slash);
    FIELD(SlashSprite);
}

DESCRIBE(ImageTextController, BaseImageTextController) {
    FIELD(Digits);
    FIELD(Commas);
    FIELD(SlashDigits);
    FIELD(XImage);
    FIELD(UseDotsInsteadOfCommas);
    FIELD(DotSprite);
    // A row needs no lists: its images are told apart by the start of their names.
    type.AfterRead([](ImageTextController& text, const Engine::Node& node, Engine::LoadContext&) {
        if (node.Has("Digits")) return;
        // Inactive images are searched too, since a digit or comma may be hidden in the layout and
        // would otherwise never join its row.
        for (const auto& image : text.GetComponentsInChildren<Engine::Image>(Engine::Search::IncludeInactive)) {
            if (image->ObjectName().starts_with("Digit")) text.Digits.push_back(image);
            if (image->ObjectName().starts_with("Comma")) text.Commas.push_back(image);
        }
    });
}

DESCRIBE_ENUM(TimeImageTextController::TimeTextMode, MinSecMilsec, HourMinSec);

DESCRIBE(TimeImageTextController, BaseImageTextController) {
    FIELD(TimeMode);
    FIELD(HourDigits);
    FIELD(MinuteDigits);
    FIELD(SecondDigits);
    FIELD(MillisecondDigits);
    FIELD(FractionSeparator);
    FIELD(DotSprite);
    FIELD(CommaSprite);
    type.AfterRead([](TimeImageTextController& text, const Engine::Node&, Engine::LoadContext&) {
        if (!text.DotSprite) text.DotSprite = &Engine::Assets::Require<Engine::Sprite>("UI/Digits/Dot");
        if (!text.CommaSprite) text.CommaSprite = &Engine::Assets::Require<Engine::Sprite>("UI/Digits/Comma");
    });
}

void BaseImageTextController::OnCreated() {
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(GetTransform())) rect->SetKeepsLeftToRight(true);
}

// In three slots, 42 shows as 42 with the first slot hidden, or as 042 with leading zeros; 0 still
// shows one digit, and 1234 loses its 1. A negative value hides the row, but with leading zeros it
// leaves the row as it was.
void BaseImageTextController::SetDigits(const Slots& slots, int value, bool leadingZeros) const {
    WriteDigitRow(slots, value, leadingZeros,
                  [this](Engine::Image& slot, int digit) { slot.SetSprite(DigitSprites.at(digit)); });
}

void ImageTextController::SetValue(int value) {
    if (std::exchange(_prevValue, value) == value) return;
    SetDigitsForValue(Digits, value);
    // Each comma, from the right, shows only if something is left above its thousands: 1234567
    // leaves 1234, then 1, so two commas show and a third, at 0, is hidden.
    for (const Ref<Engine::Image>& comma : std::views::reverse(Commas)) {
        value /= 1000;
        if (UseDotsInsteadOfCommas && DotSprite) comma->SetSprite(DotSprite);
        comma->Owner().SetActive(value > 0);
    }
}

void ImageTextController::SetValue(int first, int second) {
    SetDigitsForValue(SlashDigits.FirstDigits, first);
    SetDigitsForValue(SlashDigits.LastDigits, second);
    SlashDigits.Slash->Owner().SetActive(true);
    if (SlashDigits.SlashSprite) SlashDigits.Slash->SetSprite(SlashDigits.SlashSprite);
}

void ImageTextController::SetValueWithX(int value) {
    SetDigitsForValue(Digits, value);
    XImage->Owner().SetActive(true);
}

void TimeImageTextController::SetValue(TimeSpan span) {
    // Each part is compared with its own last value, so a tick that changes only the seconds
    // leaves the other rows alone.
    const auto write = [this](const Slots& slots, int& shown, int value, bool leadingZeros) {
        if (std::exchange(shown, value) != value) SetDigits(slots, value, leadingZeros);
    };
    // Every hour counts: a clock that has passed a day shows it in its hours rather than drop it.
    const auto hours = static_cast<int>(span.Ticks() / TimeSpan::TicksPerHour);
    if (TimeMode == TimeTextMode::HourMinSec) write(HourDigits, _hours, hours, ShowLeadingZeros);
    write(MinuteDigits, _minutes, span.Minutes(), ShowLeadingZeros);
    write(SecondDigits, _seconds, span.Seconds(), ShowLeadingZeros);
    // These digits are a fraction, so their zeros always show: without them 5 milliseconds would
    // read as 5 rather than 005.
    if (TimeMode == TimeTextMode::MinSecMilsec) write(MillisecondDigits, _milliseconds, span.Milliseconds(), true);
    // As the texts that write such a time do, so that a race's clock and its result read alike.
    if (FractionSeparator)
        FractionSeparator->SetSprite(Engine::Culture::Current().DecimalSeparator == "," ? CommaSprite : DotSprite);
}

} // namespace Korvalen::Brisklane
