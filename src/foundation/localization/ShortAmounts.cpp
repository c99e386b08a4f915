#include "foundation/localization/ShortAmounts.h"

#include "foundation/localization/L10n.h"

namespace Korvalen::Enterprise {
namespace {

constexpr int64_t Thousand = 1000;
constexpr int64_t TenThousand = 10'000;
constexpr int64_t Million = 1'000'000;
constexpr int64_t Billion = 1'000'000'000;

/// The amount cut down to its three leading figures: 15,599 stays 15,500 and 999,999 becomes 999,000, so that a
/// short form never runs past three figures and a unit ("999K", not "999.9K") and never promises more than it stands
/// for.
int64_t ThreeFigures(int64_t amount) {
    int64_t unit = 1;
    while (amount / unit >= Thousand || amount / unit <= -Thousand) unit *= 10;
    return amount / unit * unit;
}

std::string Tenths(int64_t amount, int64_t unit) {
    const int64_t tenths = amount / (unit / 10);
    return Engine::ToText(static_cast<double>(tenths) / 10, tenths % 10 == 0 ? "#,0" : "#,0.0",
                          Engine::Culture::Current());
}

} // namespace

std::string ShortAmount(int64_t amount, bool rightToLeft) {
    amount = ThreeFigures(amount);
    if (!L10n::IsLocalizationManagerInitialised()) return Engine::Culture::Current().Shortened(amount);
    // Korean, Japanese and Traditional Chinese count large amounts in ten thousands and hundred millions: 12,500 is
    // "1.2만", "1.2万" and "1.2萬", not "12.5천" or "12.5K". Japanese and Chinese have no unit for a thousand, so an
    // amount below ten thousand is written in full there, as a balance is.
    if (L10n::IsLanguage("ja") || L10n::IsLanguage("zh-hant"))
        return amount < TenThousand ? Engine::ToText(amount, "#,0", Engine::Culture::Current())
                                    : Engine::Culture::Current().Shortened(amount);
    if (L10n::IsLanguage("ko")) return Engine::Culture::Current().Shortened(amount);
    if (amount < Million) return L10n::GetText("common.numeric-shorterner.kilo", rightToLeft, Tenths(amount, Thousand));
    if (amount < Billion)
        return L10n::GetText("common.numeric-shorterner.million", rightToLeft, Tenths(amount, Million));
    if (amount < Billion * Thousand)
        return L10n::GetText("common.numeric-shorterner.billion", rightToLeft, Tenths(amount, Billion));
    // No amount that the game pays or holds reaches a trillion; a ranking's points from a server may.
    return L10n::GetText("common.numeric-shorterner.trillion", rightToLeft, Tenths(amount, Billion * Thousand));
}

} // namespace Korvalen::Enterprise
