#include "engine/assets/Parameters.h"

#include "engine/core/math/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Korvalen::Engine {
namespace {

std::string_view TakeName(std::string_view& text) {
    const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::string_view name(text.begin(), end);
    text.remove_prefix(name.size());
    return name;
}

/// Arithmetic with + - * / %, brackets, parameters, and the functions floor, sin and cos (in degrees).
class Calculator {
public:
    /// Consumes what it reads of `text`.
    Calculator(std::string_view& text, const Parameters& parameters, const Node& place)
        : _text(text), _parameters(parameters), _place(place) {}

    double Bracketed() {
        const bool isOpened = Take('(');
        const double value = Sum();
        if (!isOpened || !Take(')')) _place.Fail("the brackets of a $(...) do not match");
        return value;
    }

private:
    void SkipSpaces() { _text.remove_prefix(std::min(_text.find_first_not_of(' '), _text.size())); }

    bool Take(char symbol) {
        SkipSpaces();
        if (!_text.starts_with(symbol)) return false;
        _text.remove_prefix(1);
        return true;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (_text.starts_with('(')) return Bracketed();
        const bool isNumber = !_text.empty() && !std::isalpha(static_cast<unsigned char>(_text[0])) && !Take('$');
        return isNumber ? Number() : Named();
    }

    double Number() {
        double number = 0;
        const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), number);
        if (error != std::errc()) _place.Fail(fmt::format("expected a number at \"{}\"", _text));
        _text.remove_prefix(end - _text.data());
        return number;
    }

    double Named() {
        const std::string_view name = TakeName(_text);
        if (const auto parameter = _parameters.find(name); parameter != _parameters.end())
            return parameter->second.AsDouble();
        if (name == "floor") return std::floor(Bracketed());
        if (name == "sin") return std::sin(Bracketed() * Math::DegToRad);
        if (name == "cos") return std::cos(Bracketed() * Math::DegToRad);
        _place.Fail(fmt::format("unknown parameter \"{}\"", name));
    }

    std::string_view& _text;
    const Parameters& _parameters;
    const Node& _place;
};

/// "$(name)" sets a parameter of any text apart from the letters after it.
const Node* TakeBracketedName(std::string_view& text, const Parameters& parameters) {
    const size_t close = text.find(')');
    if (!text.starts_with('(') || close == std::string_view::npos) return nullptr;
    const auto parameter = parameters.find(text.substr(1, close - 1));
    if (parameter == parameters.end()) return nullptr;
    text.remove_prefix(close + 1);
    return &parameter->second;
}

std::string ExpandText(std::string_view text, const Parameters& parameters, const Node& place) {
    std::string result;
    for (size_t dollar = 0; (dollar = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (const Node* parameter = TakeBracketedName(text, parameters)) {
            if (*parameter) result += parameter->Text();
            continue;
        }
        if (text.starts_with('(')) {
            result += fmt::format("{:.9g}", Calculator(text, parameters, place).Bracketed());
            continue;
        }
        const std::string_view name = TakeName(text);
        const auto parameter = parameters.find(name);
        if (parameter == parameters.end())
            result += fmt::format("${}", name);
        else if (parameter->second)
            result += parameter->second.Text();
    }
    return result += text;
}

Node ExpandScalar(const Node& node, const Parameters& parameters) {
    const std::string_view text = node.Text();
    if (text.starts_with('$')) {
        if (const auto parameter = parameters.find(text.substr(1)); parameter != parameters.end())
            return parameter->second;
    }
    return text.find('$') == std::string_view::npos
               ? node
               : node.MakeScalar(ExpandText(text, parameters, node), node.IsQuoted());
}

void AppendRepeated(std::vector<Node::Entry>& entries, const Node::Entry& entry, Parameters parameters) {
    const Node repeat = ExpandParameters(entry.Value["repeat"], parameters);
    const Node body = entry.Value.Without({"repeat"});
    const int count = repeat.IsList() ? static_cast<int>(repeat.Items().size()) : repeat.AsInt();
    for (int i = 0; i < count; ++i) {
        parameters["i"] = repeat.MakeScalar(std::to_string(i));
        if (repeat.IsList()) parameters["item"] = repeat.Items()[i];
        entries.push_back({ExpandText(entry.Key, parameters, body), ExpandParameters(body, parameters)});
    }
}

Node ExpandMap(const Node& node, const Parameters& parameters) {
    std::vector<Node::Entry> entries;
    for (const Node::Entry& entry : node.Entries()) {
        if (entry.Key.find('$') != std::string::npos && entry.Value.Has("repeat"))
            AppendRepeated(entries, entry, parameters);
        else
            entries.push_back(
                {ExpandText(entry.Key, parameters, entry.Value), ExpandParameters(entry.Value, parameters)});
    }
    return node.MakeMap(std::move(entries));
}

} // namespace

Node ExpandParameters(const Node& node, const Parameters& parameters) {
    if (node.IsScalar()) return ExpandScalar(node, parameters);
    if (node.IsMap()) return ExpandMap(node, parameters);
    if (!node) return node;
    std::vector<Node> items;
    for (const Node& item : node.Items()) items.push_back(ExpandParameters(item, parameters));
    return node.MakeList(std::move(items));
}

} // namespace Korvalen::Engine
