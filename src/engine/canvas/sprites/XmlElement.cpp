/*
 * Parses the small part of XML that drawings need into a tree of elements, and searches, edits and
 * writes out that tree. The parser descends recursively over a view of the remaining text, and
 * `Take` alone consumes it, which keeps the line count for errors right. Names and values are
 * copied into the elements, so a tree does not depend on the text it came from. Parsing stops at
 * the end of the first element, and what follows is not read.
 */
#include "engine/canvas/sprites/XmlElement.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

class XmlParser {
public:
    XmlParser(std::string_view text, std::string_view file) : _rest(text), _file(file) {}

    XmlElement ReadElement() {
        SkipToTag();
        XmlElement element;
        // Noted after skipping to the tag, so that it is the line of the `<` and not of the text
        // before it.
        element.Line = _line;
        Expect("<");
        element.Name = ReadName();
        ReadAttributes(element);
        if (!Accept("/>")) {
            Expect(">");
            ReadChildren(element);
        }
        return element;
    }

private:
    static constexpr std::string_view Blanks = " \t\r\n";

    void ReadAttributes(XmlElement& element) {
        // The comma operator skips blanks before each test; a `/` or `>` ends the list and is left
        // for the caller.
        while (SkipBlanks(), !_rest.starts_with('/') && !_rest.starts_with('>')) {
            std::string name = ReadName();
            Expect("=");
            SkipBlanks();
            // Whatever is not a single quote is expected to be a double one, so an unquoted value
            // fails on the next `Expect`. The other kind of quote may stand inside the value.
            const std::string_view quote = _rest.starts_with('\'') ? "'" : "\"";
            Expect(quote);
            element.Attributes.emplace_back(std::move(name), TakeUntil(quote));
            Expect(quote);
        }
    }

    void ReadChildren(XmlElement& element) {
        while (SkipToTag(), !Accept("</")) {
            element.Children.push_back(ReadElement());
        }
        // The closing name must match the opening one, and the `>` after it rules out a longer
        // name that merely starts the same.
        Expect(element.Name);
        Expect(">");
    }

    std::string ReadName() {
        const size_t length = _rest.find_first_of(" \t\r\n=/<>");
        // Length 0 means that no name starts here; `npos` means that the text ends inside one.
        if (length == 0 || length == std::string_view::npos) {
            Fail("a name");
        }
        return std::string(Take(length));
    }

    /// Passes text, comments and declarations.
    void SkipToTag() {
        // Stops before the `<` of a tag. A comment is passed up to its own end mark, so tags
        // inside it are not seen. Text that runs out first, as with an unclosed element, fails in
        // `TakeUntil`.
        while (TakeUntil("<"), _rest.starts_with("<!") || _rest.starts_with("<?")) {
            TakeUntil(_rest.starts_with("<!--") ? "-->" : ">");
        }
    }

    // When only blanks are left the search gives `npos`, which `min` turns into the rest of the
    // text.
    void SkipBlanks() { Take(std::min(_rest.find_first_not_of(Blanks), _rest.size())); }

    bool Accept(std::string_view token) {
        SkipBlanks();
        if (!_rest.starts_with(token)) {
            return false;
        }
        Take(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) {
            Fail(token);
        }
    }

    // Leaves the token itself unread.
    std::string_view TakeUntil(std::string_view token) {
        const size_t length = _rest.find(token);
        if (length == std::string_view::npos) {
            Fail(token);
        }
        return Take(length);
    }

    std::string_view Take(size_t length) {
        const std::string_view taken = _rest.substr(0, length);
        _line += static_cast<int>(std::ranges::count(taken, '\n'));
        _rest.remove_prefix(length);
        return taken;
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        throw ContentError("{}:{}: expected {}", _file, _line, expected);
    }

    std::string_view _rest;
    std::string_view _file;
    int _line = 1;
};

} // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view file) {
    return XmlParser(text, file).ReadElement();
}

std::string_view XmlElement::Attribute(std::string_view name) const {
    for (const auto& [key, value] : Attributes) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

void XmlElement::SetAttribute(std::string_view name, std::string value) {
    // Removing first keeps one value per name; the new one goes to the end.
    RemoveAttribute(name);
    Attributes.emplace_back(name, std::move(value));
}

void XmlElement::RemoveAttribute(std::string_view name) {
    std::erase_if(Attributes, [name](const auto& attribute) { return attribute.first == name; });
}

// Searches depth first in document order, so the first of several equal ids wins.
const XmlElement* XmlElement::FindById(std::string_view id) const {
    if (Attribute("id") == id) {
        return this;
    }
    for (const XmlElement& child : Children) {
        if (const XmlElement* found = child.FindById(id)) {
            return found;
        }
    }
    return nullptr;
}

// Values are written as they were read: the parser decodes no entities, so none are encoded here.
void XmlElement::AppendTo(std::string& text) const {
    text += "<" + Name;
    for (const auto& [key, value] : Attributes) {
        text += " " + key + "=\"" + value + "\"";
    }
    text += ">";
    for (const XmlElement& child : Children) {
        child.AppendTo(text);
    }
    text += "</" + Name + ">";
}

} // namespace Korvalen::Engine
