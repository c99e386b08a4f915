#include "engine/core/text/Culture.h"

#include "engine/core/Static.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>

#include <atomic>
#include <map>
#include <mutex>

namespace Korvalen::Engine {
namespace {

struct CurrentCulture {
    std::atomic<const Culture*> Value = &Culture::Invariant();
};

/// Digits are always the Western ones, so the separators and units must be those that go with them.
icu::Locale WithWesternDigits(const std::string& name, UErrorCode& status) {
    icu::Locale locale(name.c_str());
    locale.setKeywordValue("numbers", "latn", status);
    return locale;
}

/// Some languages leave a separator out of four-digit numbers: Spanish readers write "1000" but "10.000".
bool IsFourDigitsGrouped(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    icu::number::NumberFormatter::withLocale(locale).formatInt(1000, status).toString(status).toUTF8String(text);
    return U_FAILURE(status) || text.size() > 4;
}

Culture LookUp(std::string_view name) {
    Culture culture{.Name = std::string(name)};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = WithWesternDigits(culture.Name, status);
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return culture;

    const auto symbol = [&](icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
        std::string text;
        return symbols.getSymbol(which).toUTF8String(text);
    };
    culture.DecimalSeparator = symbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    culture.GroupSeparator = symbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
    // French groups with a narrow no-break space, which outlined digits close up until "12 000" reads "12000"; the
    // full no-break space that French readers also write keeps the gap.
    if (culture.GroupSeparator == "\u202F") culture.GroupSeparator = "\u00A0";
    culture.MinimumGroupingDigits = IsFourDigitsGrouped(locale) ? 1 : 2;
    return culture;
}

} // namespace

std::string Culture::Shortened(int64_t value) const {
    UErrorCode status = U_ZERO_ERROR;
    // The invariant culture shortens in English units: the root locale writes a billion "1G".
    const icu::Locale locale = WithWesternDigits(Name.empty() ? "en" : Name, status);
    std::string text;
    icu::number::NumberFormatter::withLocale(locale)
        .notation(icu::number::Notation::compactShort())
        .precision(icu::number::Precision::maxFraction(1))
        .roundingMode(UNUM_ROUND_DOWN)
        .formatInt(value, status)
        .toString(status)
        .toUTF8String(text);
    return U_FAILURE(status) ? std::to_string(value) : text;
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Named(std::string_view name) {
    if (name.empty()) return Invariant();

    static std::mutex mutex;
    static std::map<std::string, Culture, std::less<>> known;
    const std::scoped_lock lock(mutex);
    if (const auto found = known.find(name); found != known.end()) return found->second;
    return known.emplace(name, LookUp(name)).first->second;
}

const Culture& Culture::Current() {
    return *Static<CurrentCulture>().Value;
}

void Culture::SetCurrent(std::string_view name) {
    Static<CurrentCulture>().Value = &Named(name);
}

} // namespace Korvalen::Engine
