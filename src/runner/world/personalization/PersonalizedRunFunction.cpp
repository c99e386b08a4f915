/*
 * Evaluates a logarithmic or polynomial curve, divides the result by a ceiling and clamps it to a
 * range. The constructor decides whether the curve is usable; if not, it becomes a constant 1, so
 * later calls need no error path.
 */
#include "runner/world/personalization/PersonalizedRunFunction.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using enum PersonalizationFunctionType;

// The offset, the factor, the base and the shift of x, in that order.
constexpr size_t LogarithmicParameterCount = 4;

} // namespace

PersonalizedRunFunction::PersonalizedRunFunction(std::vector<double> parameters,
                                                 std::optional<double> normalizationCeiling,
                                                 std::string_view functionType, double minValue, double maxValue)
    : _type(GetFunctionType(functionType)), _parameters(std::move(parameters)),
      _ceiling(normalizationCeiling > 0 ? *normalizationCeiling : 1), _min(minValue), _max(maxValue) {
    const size_t needed = _type == Logarithmic ? LogarithmicParameterCount : 1;
    if (!IsValid() || _parameters.size() < needed || _min > _max) SetFunctionToInvalid();
}

PersonalizationFunctionType PersonalizedRunFunction::GetFunctionType(std::string_view name) {
    if (name == "logarithmic") return Logarithmic;
    return name == "polynomial" ? Polynomial : Invalid;
}

void PersonalizedRunFunction::SetFunctionToInvalid() {
    _type = Invalid;
    _parameters.clear();
    _ceiling = 1;
}

double PersonalizedRunFunction::CalculateValue(float x) const {
    const double value = RawValue(x) / _ceiling;
    // std::clamp requires ordered bounds, so a reversed range leaves the value unclamped.
    if (_min > _max) return value;
    // The logarithm of a negative number, for one.
    return std::isnan(value) ? _min : std::clamp(value, _min, _max);
}

double PersonalizedRunFunction::RawValue(double x) const {
    const auto& p = _parameters;
    if (_type == Invalid) return 1;
    // Dividing two natural logarithms gives the logarithm to base p[2]: for 1, 2, 10, 0 and x =
    // 100 this is 1 + 2 * 2 = 5.
    if (_type == Logarithmic) return p[0] + p[1] * std::log(p[3] + x) / std::log(p[2]);

    double sum = 0;
    // The index is the power: 1, 0, 2 at x = 3 gives 1 + 0 + 18 = 19.
    for (size_t power = 0; power < p.size(); ++power) sum += p[power] * std::pow(x, power);
    return sum;
}

std::string PersonalizedRunFunction::ToString() const {
    const auto& p = _parameters;
    if (_type == Invalid) return "Invalid -> (Invalid function, skill value = 1)";

    std::string text;
    if (_type == Logarithmic) {
        text = fmt::format("Logarithmic -> {} + {} * log_base{}(x + {})", p[0], p[1], p[2], p[3]);
    } else {
        text = fmt::format("Polynomial -> {}", p[0]);
        for (size_t power = 1; power < p.size(); ++power) text += fmt::format(" + {}x^{}", p[power], power);
    }
    return fmt::format("{} (Normalization Constant = {})", text, _ceiling);
}

} // namespace Korvalen::Brisklane
