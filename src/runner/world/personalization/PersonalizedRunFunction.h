#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

enum class PersonalizationFunctionType { Invalid, Logarithmic, Polynomial };

/// A function of one input that the backend configures. It is invalid, and then 1 before clamping, when its type is
/// unknown, it has too few parameters, or its range is empty.
class PersonalizedRunFunction {
public:
    PersonalizedRunFunction() = default;
    /// The raw value is divided by `normalizationCeiling`, then clamped.
    PersonalizedRunFunction(std::vector<double> parameters, std::optional<double> normalizationCeiling,
                            std::string_view functionType, double minValue, double maxValue);

    static PersonalizationFunctionType GetFunctionType(std::string_view name);

    bool IsValid() const { return _type != PersonalizationFunctionType::Invalid; }
    double CalculateValue(float x) const;
    void SetFunctionToInvalid();
    std::string ToString() const;

private:
    double RawValue(double x) const;

    PersonalizationFunctionType _type = PersonalizationFunctionType::Invalid;
    std::vector<double> _parameters;
    double _ceiling = 1;
    double _min = 0;
    double _max = 1;
};

} // namespace Korvalen::Brisklane
