#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/core/time/DateTime.h"

namespace Korvalen::Brisklane {

/// Writes whole numbers with digit pictures into rows of images, from the right.
class BaseImageTextController : public Engine::Component {
public:
    using Slots = std::vector<Ref<Engine::Image>>;

    /// From 0 to 9.
    std::vector<Engine::Sprite*> DigitSprites;
    bool ShowLeadingZeros = false;

    /// Leading digits that find no slot are lost. A negative value shows nothing.
    void SetDigitsForValue(const Slots& slots, int value) const { SetDigits(slots, value, ShowLeadingZeros); }

protected:
    /// Digits read from the left in every language, so the rows are never mirrored.
    void OnCreated() override;
    void SetDigits(const Slots& slots, int value, bool leadingZeros) const;
};

class ImageTextController : public BaseImageTextController {
public:
    struct NumbersWithSlash {
        Slots FirstDigits;
        Slots LastDigits;
        Ref<Engine::Image> Slash;
        Engine::Sprite* SlashSprite = nullptr;
    };

    Slots Digits;
    /// From left to right: the last one separates the thousands.
    Slots Commas;
    NumbersWithSlash SlashDigits;
    Ref<Engine::Image> XImage;
    bool UseDotsInsteadOfCommas = false;
    Engine::Sprite* DotSprite = nullptr;

    void SetValue(int value);
    void SetValue(float value) { SetValue(Math::ToInt(value)); }
    /// "3/10".
    void SetValue(int first, int second);
    /// "x3".
    void SetValueWithX(int value);
    void SetUseDotsInsteadOfCommas(bool useDots) { UseDotsInsteadOfCommas = useDots; }

private:
    int _prevValue = -1;
};

class TimeImageTextController : public BaseImageTextController {
public:
    enum class TimeTextMode { MinSecMilsec, HourMinSec };

    TimeTextMode TimeMode = TimeTextMode::MinSecMilsec;
    Slots HourDigits;
    Slots MinuteDigits;
    Slots SecondDigits;
    Slots MillisecondDigits;
    /// Before the thousandths: a point or a comma, as the language writes the part of a number after its whole.
    Ref<Engine::Image> FractionSeparator;
    Engine::Sprite* DotSprite = nullptr;
    Engine::Sprite* CommaSprite = nullptr;

    void SetValue(TimeSpan span);

private:
    int _hours = -1;
    int _minutes = -1;
    int _seconds = -1;
    int _milliseconds = -1;
};

} // namespace Korvalen::Brisklane
