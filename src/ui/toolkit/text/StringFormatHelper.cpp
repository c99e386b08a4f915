/*
 * Writes amounts as text, either in full with the culture's separators or in the language's short
 * form. The public functions share two private writers and differ in the limit from which they
 * shorten and in what they put round the number. No state is kept: the culture is read again for
 * each number, so a change of language shows the next time a text is made.
 */
#include "ui/toolkit/text/StringFormatHelper.h"

#include "foundation/localization/L10n.h"
#include "foundation/localization/ShortAmounts.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

constexpr int64_t Million = 1'000'000;
constexpr int64_t Billion = 1'000'000'000;
constexpr int64_t MostShortened = 999'999'999'999'999;
constexpr int64_t LongestInFull = 9999;

/// Grouped in place rather than through the general formatter, so that a counter set again each frame stays off
/// the heap: the digits of any amount and its separators fit in a short string.
std::string InFull(int64_t value) {
    const Engine::Culture& culture = Engine::Culture::Current();
    std::string text = std::to_string(value);
    const int sign = value < 0 ? 1 : 0;
    // A culture that groups from one leading digit separates "1000", while one that asks for two
    // leaves it and starts at "10000". The minus doesn't count as a digit.
    if (std::ssize(text) - sign < 3 + culture.MinimumGroupingDigits) return text;
    // Works from the right, so that an insertion doesn't shift the places still to come: 1234567
    // gets separators at 4 and then 1. Stopping at `sign` keeps one from following the minus, as
    // in "-123,456".
    for (auto at = std::ssize(text) - 3; at > sign; at -= 3) text.insert(at, culture.GroupSeparator);
    return text;
}

std::string Shortened(int64_t value) {
    // 9,999 is still in full and 10,000 is shortened. Negative amounts lie below the limit, so
    // they are written in full whatever their size.
    return value <= LongestInFull ? InFull(value) : Enterprise::ShortAmount(value);
}

} // namespace

std::string StringFormatHelper::FormatCurrencyAmountShort(int64_t amount) {
    return Shortened(amount);
}

std::string StringFormatHelper::FormatCurrencyAmountSemiShort(int64_t amount) {
    return amount < Million ? InFull(amount) : Enterprise::ShortAmount(amount);
}

std::string StringFormatHelper::FormatCurrencyAmountLong(int64_t amount) {
    return InFull(amount);
}

std::string StringFormatHelper::FormatPoints(int64_t points) {
    // Points past the cap are shortened as the cap itself: 2,000,000,000,000,000 is handed on as
    // 999,999,999,999,999.
    return points < Billion ? InFull(points) : Enterprise::ShortAmount(std::min(points, MostShortened));
}

std::string StringFormatHelper::FormatPlace(int64_t place) {
    constexpr int64_t LongestPlaceInFull = 99'999;
    return place <= LongestPlaceInFull ? InFull(place) : Enterprise::ShortAmount(place);
}

std::string StringFormatHelper::FormatCurrencyAmountGained(int64_t amount) {
    // `InFull` brings the minus of a loss itself. Zero counts as a gain and reads "+0".
    return amount < 0 ? InFull(amount) : "+" + InFull(amount);
}

std::string StringFormatHelper::FormatCurrencyAmountGainedSemiShort(int64_t amount) {
    return amount < 0 ? FormatCurrencyAmountSemiShort(amount) : "+" + FormatCurrencyAmountSemiShort(amount);
}

std::string StringFormatHelper::FormatCurrencyAmountTimes(int64_t amount) {
    return L10n::GetText("common.times", InFull(amount));
}

std::string StringFormatHelper::FormatPercentOff(int percent) {
    // The number goes in without a sign, as 60 and not -60, because the translation places both
    // minus and percent sign.
    return L10n::GetText("common.percent-off", std::to_string(percent));
}

std::string StringFormatHelper::FormatProgress(int64_t done, int64_t goal) {
    return InFull(done) + "/" + InFull(goal);
}

std::string StringFormatHelper::FormatProgressShort(int64_t done, int64_t goal) {
    return Shortened(done) + "/" + Shortened(goal);
}

std::string ValueFormatHelper::Format(int64_t value) {
    return Shortened(value);
}

bool ValueFormatHelper::UseChineseCharacter() {
    // Answers false until the localisation manager is ready, without asking for the language
    // before then.
    return L10n::IsLocalizationManagerInitialised() && L10n::IsLanguage("zh");
}

} // namespace Korvalen::Brisklane
