/*
 * Turns the text of a model file into a `ModelLibrary`, one line at a time. Each line is cut into
 * words, which are used up from left to right: first the command, then what that command takes,
 * then colours and options. Indentation decides the rest: an indented line becomes a child of the
 * group it stands under, while the others set up the library or open a new model. The first line
 * that cannot be read ends the parse with a `ContentError`, so no half-read library comes back.
 */
#include "engine/render/model/ModelLibrary.h"

#include "engine/render/model/ShapeTable.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace Korvalen::Engine {

namespace {

struct OptionSyntax {
    std::string_view Name;
    size_t MinNumbers, MaxNumbers;
    bool TakesWord = false;
};

// `MakeShape` reads the first and last number of "taper" unchecked, so its minimum must stay at 1
// or more. Options with a minimum of 0 may stand bare.
constexpr OptionSyntax Options[] = {
    {"at", 3, 3},     {"on", 3, 3},           {"rot", 3, 3},        {"rx", 1, 1},         {"ry", 1, 1},
    {"rz", 1, 1},     {"scale", 1, 3},        {"round", 1, 1},      {"taper", 1, 2},      {"sides", 1, 1},
    {"arc", 1, 1},    {"tip", 1, 1},          {"flat", 0, 0},       {"glow", 0, 1},       {"shine", 0, 1},
    {"detail", 1, 1}, {"repeat", 4, 4},       {"row", 4, 4},        {"scatter", 4, 4},    {"ring", 1, 2},
    {"wheel", 1, 2},  {"mirror", 0, 0, true}, {"bone", 0, 0, true}, {"part", 0, 0, true},
};

/// Hands out the words of a line. Quotes keep a text together and "# " starts a comment.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        // Only a "#" standing alone ends the line, so a word such as "#fff" is kept.
        for (std::string word; stream >> std::quoted(word) && word != "#";) _words.push_back(word);
    }

    bool AtEnd() const { return _next == _words.size(); }
    std::string Take() { return AtEnd() ? "" : _words[_next++]; }

    // Stops at the first word that is not wholly a finite number and leaves it for the next
    // reader: "1, 2 3 red" gives 1, 2 and 3, and "red" is still to be taken.
    std::vector<float> TakeNumbers() {
        std::vector<float> numbers;
        for (; !AtEnd(); ++_next) {
            std::string_view word = _words[_next];
            if (word.ends_with(',')) word.remove_suffix(1);
            float number = 0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
            if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) break;
            numbers.push_back(number);
        }
        return numbers;
    }

private:
    std::vector<std::string> _words;
    size_t _next = 0;
};

void ReadOption(ModelLine& line, const OptionSyntax& syntax, Words& words) {
    // Braces evaluate their items from left to right, so the numbers are taken before the word.
    ModelLine::Option option{std::string(syntax.Name), words.TakeNumbers(), syntax.TakesWord ? words.Take() : ""};
    if (option.Numbers.size() < syntax.MinNumbers || option.Numbers.size() > syntax.MaxNumbers)
        line.Fail(fmt::format("'{}' cannot take {} numbers", syntax.Name, option.Numbers.size()));
    if (syntax.TakesWord && option.Word.empty()) line.Fail(fmt::format("'{}' needs a word after it", syntax.Name));
    if (option.Name == "mirror" && option.Word.find_first_not_of("xyz") != std::string::npos)
        line.Fail("'mirror' takes the axes x, y and z");
    line.Options.push_back(std::move(option));
}

void ReadRest(ModelLine& line, Words& words) {
    while (!words.AtEnd()) {
        const std::string word = words.Take();
        // Option names are looked up first, so a colour that shares its name with an option cannot
        // be given as a bare word.
        if (const auto* syntax = std::ranges::find(Options, word, &OptionSyntax::Name); syntax != std::end(Options))
            ReadOption(line, *syntax, words);
        else if (const size_t equals = word.find('='); equals != std::string::npos)
            line.Colors[word.substr(0, equals)] = word.substr(equals + 1);
        else if (line.Paint.empty())
            line.Paint = word;
        else
            line.Fail(fmt::format("'{}' is no option, and the colour is '{}' already", word, line.Paint));
    }
}

void ReadPart(ModelLine& line, Words& words) {
    // The subject has to go before the numbers, or a text such as "12" would be read as a size.
    if (line.Command == "use" || line.Command == "joint" || line.Command == "text") line.Subject = words.Take();
    line.Numbers = words.TakeNumbers();
    ReadRest(line, words);
    if (line.Command == "joint") {
        if (line.Numbers.size() != 3) line.Fail("a joint takes a name and x y z");
    } else if (line.Command == "use" || line.Command == "group") {
        if (!line.Numbers.empty()) line.Fail("numbers need an option such as 'at' before them");
    } else {
        CheckShape(line);
    }
}

/// The lines that later, further indented lines would belong to.
class Nesting {
public:
    void Start(ModelLine* model) { _open.assign(1, {0, model}); }

    void Add(size_t indent, ModelLine line) {
        // `Fail` throws, so `_open` has an entry from here on. The model sits at indent 0 and
        // added lines are deeper, so the loop below never removes it.
        if (_open.empty()) line.Fail("this line belongs to no model");
        while (_open.back().first >= indent) _open.pop_back();
        ModelLine& parent = *_open.back().second;
        if (parent.Command != "group") line.Fail("only a group can have lines indented below it");
        // Growing `Children` may move the earlier siblings, but the loop above has already dropped
        // their pointers. With indents 2, 4, 2, the third line closes both others and joins the
        // model itself.
        _open.emplace_back(indent, &parent.Children.emplace_back(std::move(line)));
    }

private:
    std::vector<std::pair<size_t, ModelLine*>> _open;
};

} // namespace

const ModelLine::Option* ModelLine::Find(std::string_view option) const {
    const auto found = std::ranges::find(Options, option, &Option::Name);
    return found == Options.end() ? nullptr : &*found;
}

// Gives `fallback` without the option, 1 for a bare one, else its first number: "glow" gives 1,
// "glow 0.5" gives 0.5.
float ModelLine::Number(std::string_view option, float fallback) const {
    const Option* found = Find(option);
    return !found ? fallback : found->Numbers.empty() ? 1 : found->Numbers.front();
}

void ModelLine::Fail(std::string_view message) const {
    throw ContentError("{}: {}", Where, message);
}

ModelLibrary ModelLibrary::Parse(const SourceFile& file) {
    ModelLibrary library;
    Nesting nesting;
    std::istringstream lines(file.Text);
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        ModelLine line;
        // Counts skipped lines too, so that messages name the right line.
        line.Where = fmt::format("{}:{}", file.File, ++number);
        Words words(text);
        line.Command = words.Take();
        if (line.Command.empty() || line.Command.starts_with('#')) continue;

        if (const size_t indent = text.find_first_not_of(" \t"); indent > 0) {
            ReadPart(line, words);
            nesting.Add(indent, std::move(line));
        } else if (line.Command == "palette") {
            ReadRest(line, words);
            for (const auto& [name, value] : line.Colors) library.Colors[name] = value;
        } else if (line.Command == "from") {
            library.Base = words.Take();
        } else if (line.Command == "keep") {
            library.Keeps = words.Take();
            if (library.Keeps.empty()) line.Fail("'keep' needs the name of a part");
        } else if (line.Command.ends_with(':')) {
            // As a "group", the model's line passes the parent check in `Nesting::Add`.
            std::string name = std::exchange(line.Command, "group");
            name.pop_back();
            if (library.Models.contains(name)) line.Fail(fmt::format("there is a model {} already", name));
            ReadRest(line, words);
            // Map entries stay in place as more are added, so the pointer handed to `nesting`
            // holds.
            nesting.Start(&(library.Models[name] = std::move(line)));
        } else {
            line.Fail("expected 'Name:', 'palette', 'from' or 'keep'; a model's parts are indented");
        }
    }
    return library;
}

} // namespace Korvalen::Engine
