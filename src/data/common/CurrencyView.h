#pragma once

namespace Korvalen::Brisklane {

/// What a currency bar shows.
enum class CurrencyView { None, Currency, CurrencyWithButton };

} // namespace Korvalen::Brisklane
