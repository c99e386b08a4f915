// Letting time pass, and looking at the game.
#include "engine/core/Parse.h"
#include "engine/core/Time.h"
#include "engine/io/KeyValueStore.h"
#include "playtest/Extensions.h"

#include <algorithm>
#include <compare>

namespace Korvalen::Playtest {
namespace {

constexpr double DefaultPatienceSeconds = 30;

struct Operator {
    std::string_view Symbol;
    bool (*Accepts)(std::partial_ordering);
};

constexpr Operator Operators[] = {{"==", std::is_eq},   {"!=", std::is_neq}, {"<", std::is_lt},
                                  {"<=", std::is_lteq}, {">", std::is_gt},   {">=", std::is_gteq}};

/// Numbers compare by value. Other texts are equal or not, and have no order.
std::partial_ordering Compare(const std::string& actual, const std::string& expected) {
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
        if (_operator == std::end(Operators)) throw Failure("\"{}\" is not one of == != < <= > >=.", symbol);
        if (arguments.IsEmpty()) throw Failure("The value is missing; an empty one is written \"\".");
        _expected = arguments.Rest();
    }

    bool Holds() const { return _operator->Accepts(Compare(Value::Of(_key), _expected)); }
    std::string Actual() const { return fmt::format("{} is \"{}\"", _key, Value::Of(_key)); }

private:
    std::string _key;
    const Operator* _operator = nullptr;
    std::string _expected;
};

void RunUntil(Session& session, Arguments& arguments) {
    const double seconds = arguments.TrailingNumber("within", DefaultPatienceSeconds);
    const Condition condition(arguments);
    if (!session.RunUntil([&] { return condition.Holds(); }, seconds))
        throw Failure("After {} s, {}.", seconds, condition.Actual());
}

void RunExpect(Session&, Arguments& arguments) {
    if (const Condition condition(arguments); !condition.Holds()) throw Failure("{}.", condition.Actual());
}

void RunPrint(Session&, Arguments& arguments) {
    const std::string key = arguments.Word();
    fmt::print("{}={}\n", key, Value::Of(key));
}

void RunFrames(Session& session, Arguments& arguments) {
    session.Frames(static_cast<int>(arguments.Number()));
}

void RunSeconds(Session& session, Arguments& arguments) {
    session.Seconds(arguments.Number());
}

void RunShot(Session& session, Arguments& arguments) {
    session.Screenshot(arguments.Word());
}

void RunStats(Session& session, Arguments&) {
    fmt::print("{}\n", session.Statistics().TakeReport());
}

Reading ReadStore(std::string_view storeAndKey) {
    const size_t slash = storeAndKey.find('/');
    if (slash == std::string_view::npos) throw Failure("A stored value is named store.NAME/KEY.");
    return Engine::KeyValueStore(std::string(storeAndKey.substr(0, slash))).Get(storeAndKey.substr(slash + 1));
}

const Command Commands[] = {
    {"frames", "N", &RunFrames},
    {"seconds", "S", &RunSeconds},
    {"until", "KEY OP VALUE [within S]", &RunUntil},
    {"expect", "KEY OP VALUE", &RunExpect},
    {"print", "KEY", &RunPrint},
    {"shot", "FILE.png", &RunShot},
    {"stats", "", &RunStats},
};

const Value FrameNumber("frame", [](std::string_view) -> Reading { return std::to_string(Engine::Time::Frame()); });
const Value Stored("store.", &ReadStore);

} // namespace
} // namespace Korvalen::Playtest
