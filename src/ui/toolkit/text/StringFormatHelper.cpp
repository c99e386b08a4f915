#include "ui/toolkit/text/StringFormatHelper.h"

#include "foundation/localization/L10n.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int64_t Thousand = 1000;
constexpr int64_t Million = 1'000'000;
constexpr int64_t LongestInFull = 9999;

/// Grouped in place rather than through the general formatter, so that a counter set again each frame stays off
/// the heap: the digits of any amount and its separators fit in a short string.
std::string InFull(int64_t value) {
    const Engine::Culture& culture = Engine::Culture::Current();
    std::string text = std::to_string(value);
    const int sign = value < 0 ? 1 : 0;
    if (std::ssize(text) - sign < 3 + culture.MinimumGroupingDigits) return text;
    for (auto at = std::ssize(text) - 3; at > sign; at -= 3) text.insert(at, culture.GroupSeparator);
    return text;
}

/// With one decimal, cut off.
std::string InUnits(int64_t value, int64_t unit, std::string_view suffix) {
    const int64_t tenths = value / (unit / 10);
    return Engine::ToText(static_cast<double>(tenths) / 10, "#,0.0", Engine::Culture::Current()).append(suffix);
}

std::string Shortened(int64_t value, std::string_view thousands, std::string_view millions) {
    if (value <= LongestInFull) return InFull(value);
    return value < Million ? InUnits(value, Thousand, thousands) : InUnits(value, Million, millions);
}

} // namespace

std::string StringFormatHelper::FormatCurrencyAmountShort(int amount) {
    return Shortened(amount, "K", "M");
}

std::string StringFormatHelper::FormatCurrencyAmountSemiShort(int amount) {
    return amount < Million ? InFull(amount) : InUnits(amount, Million, "M");
}

std::string StringFormatHelper::FormatCurrencyAmountLong(int64_t amount) {
    return InFull(amount);
}

std::string StringFormatHelper::FormatCurrencyAmountGained(int64_t amount) {
    return amount < 0 ? InFull(amount) : "+" + InFull(amount);
}

std::string ValueFormatHelper::Format(int64_t value) {
    return UseChineseCharacter() ? Shortened(value, "千", "百万") : Shortened(value, "K", "M");
}

bool ValueFormatHelper::UseChineseCharacter() {
    return L10n::IsLocalizationManagerInitialised() && L10n::IsLanguage("zh");
}

} // namespace Korvalen::Brisklane
