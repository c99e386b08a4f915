#pragma once

#include "engine/core/text/Parse.h"
#include "playtest/Extensions.h"

#include <algorithm>
#include <compare>

namespace Korvalen::Playtest {

struct Operator {
    std::string_view Symbol;
    bool (*Accepts)(std::partial_ordering);
};

/// `has` holds when the value holds the expected text anywhere in it, and `lacks` when it holds it nowhere.
constexpr Operator Operators[] = {{"==", std::is_eq}, {"!=", std::is_neq},  {"<", std::is_lt}, {"<=", std::is_lteq},
                                  {">", std::is_gt},  {">=", std::is_gteq}, {"has", nullptr},  {"lacks", nullptr}};

/// Numbers compare by value. Other texts are equal or not, and have no order.
inline std::partial_ordering Compare(const std::string& actual, const std::string& expected) {
    const auto actualNumber = Engine::TryParseDouble(actual);
    const auto expectedNumber = Engine::TryParseDouble(expected);
    if (actualNumber && expectedNumber) return *actualNumber <=> *expectedNumber;
    return actual == expected ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

/// KEY OP VALUE.
class Condition {
public:
    explicit Condition(Arguments& arguments) : _key(arguments.Word()) {
        const std::string symbol = arguments.Word();
        _operator = std::ranges::find(Operators, symbol, &Operator::Symbol);
        if (_operator == std::end(Operators)) throw Failure("\"{}\" is not one of == != < <= > >= has lacks.", symbol);
        if (arguments.IsEmpty()) throw Failure("The value is missing; an empty one is written \"\".");
        _expected = arguments.Rest();
    }

    bool Holds() const {
        const std::string actual = Value::Of(_key);
        if (!_operator->Accepts) return (actual.find(_expected) != std::string::npos) == (_operator->Symbol == "has");
        return _operator->Accepts(Compare(actual, _expected));
    }
    std::string Actual() const { return fmt::format("{} is \"{}\"", _key, Value::Of(_key)); }

private:
    std::string _key;
    const Operator* _operator = nullptr;
    std::string _expected;
};

} // namespace Korvalen::Playtest
