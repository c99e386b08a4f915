#pragma once

#include "support/TableShapes.h"

#include <fmt/format.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

/// The damaged shapes of a whole document from outside, nested records and all, that a sweep at a screen's place
/// plays where `ListShapes` (TableShapes.h) makes those of one list of records: for every list of it, emptied, none,
/// cut to one, missing each entry, its first entry twice, a hole and a stranger at its end; for every number, the
/// `NumberEdges`; for every text, a name that the game does not know, none and the key gone. Each shape damages one
/// place alone, so that what it changes is that place's doing; each is named by its place and how, as a failure
/// names it: `"d"[1]."a": 0`.
namespace Korvalen::Brisklane::Config {

namespace DocumentShapesDetail {

/// `text` without the spaces between its tokens.
inline std::string Compact(std::string_view text) {
    std::string compact;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            compact += c;
            if (c == '\\' && i + 1 < text.size())
                compact += text[++i];
            else if (c == '"')
                quoted = false;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            compact += c;
            quoted = c == '"';
        }
    }
    return compact;
}

/// One value of a compact document: where it lies, and, for a member of an object, where its key begins.
struct Value {
    std::string Path;
    std::size_t Begin = 0, End = 0;
    /// The place of the member's key, or npos for a list's entry or the root.
    std::size_t Key = std::string::npos;
    /// The entries of a list, by place.
    std::vector<std::pair<std::size_t, std::size_t>> Entries;
};

class Walker {
public:
    explicit Walker(const std::string& text) : _text(text) {}

    std::vector<Value> Values() {
        std::vector<Value> values;
        std::size_t at = 0;
        Walk(at, "", std::string::npos, values);
        return values;
    }

private:
    void Walk(std::size_t& at, const std::string& path, std::size_t key, std::vector<Value>& values) {
        const std::size_t mine = values.size();
        values.push_back({path, at, at, key, {}});
        const char c = _text[at];
        if (c == '{') {
            ++at;
            while (_text[at] != '}') {
                const std::size_t name = at;
                const std::size_t nameEnd = StringEnd(at);
                const std::string member = _text.substr(name, nameEnd - name);
                at = nameEnd + 1; // past the colon
                Walk(at, path.empty() ? member : path + "." + member, name, values);
                if (_text[at] == ',') ++at;
            }
            ++at;
        } else if (c == '[') {
            ++at;
            for (int index = 0; _text[at] != ']'; ++index) {
                const std::size_t entry = at;
                Walk(at, fmt::format("{}[{}]", path, index), std::string::npos, values);
                values[mine].Entries.emplace_back(entry, at);
                if (_text[at] == ',') ++at;
            }
            ++at;
        } else if (c == '"') {
            at = StringEnd(at);
        } else {
            while (at < _text.size() && _text[at] != ',' && _text[at] != '}' && _text[at] != ']') ++at;
        }
        values[mine].End = at;
    }

    std::size_t StringEnd(std::size_t at) const {
        for (std::size_t i = at + 1; i < _text.size(); ++i) {
            if (_text[i] == '\\')
                ++i;
            else if (_text[i] == '"')
                return i + 1;
        }
        return _text.size();
    }

    const std::string& _text;
};

inline std::string Replaced(const std::string& text, const Value& value, std::string_view with) {
    return text.substr(0, value.Begin) + std::string(with) + text.substr(value.End);
}

/// `text` without the member `value`, and the comma that joined it to the next or the one before.
inline std::string Removed(const std::string& text, const Value& value) {
    std::size_t from = value.Key, to = value.End;
    if (text[to] == ',')
        ++to;
    else if (text[from - 1] == ',')
        --from;
    return text.substr(0, from) + text.substr(to);
}

} // namespace DocumentShapesDetail

/// Every shape of `document` (a JSON text, spaces allowed), each damaging one place of it.
inline std::vector<ListShape> DocumentShapes(std::string_view document) {
    using namespace DocumentShapesDetail;
    const std::string text = Compact(document);
    std::vector<ListShape> shapes;
    const auto add = [&](const Value& at, std::string_view how, std::string damaged) {
        shapes.push_back({fmt::format("{}: {}", at.Path.empty() ? "the document" : at.Path, how), std::move(damaged)});
    };
    for (const Value& value : Walker(text).Values()) {
        const std::string own = text.substr(value.Begin, value.End - value.Begin);
        if (value.Key != std::string::npos) add(value, "left out", Removed(text, value));
        add(value, "null", Replaced(text, value, "null"));
        const char kind = own.empty() ? ' ' : own[0];
        if (kind == '[') {
            const auto entry = [&](std::size_t index) {
                return own.substr(value.Entries[index].first - value.Begin,
                                  value.Entries[index].second - value.Entries[index].first);
            };
            const std::string inner = own.substr(1, own.size() - 2);
            const std::string more = inner.empty() ? "" : inner + ",";
            add(value, "emptied", Replaced(text, value, "[]"));
            add(value, "a hole at its end", Replaced(text, value, "[" + more + "null]"));
            add(value, "a stranger at its end", Replaced(text, value, "[" + more + "true]"));
            if (value.Entries.empty()) continue;
            add(value, "its first entry twice", Replaced(text, value, "[" + more + entry(0) + "]"));
            if (value.Entries.size() < 2) continue;
            add(value, "cut to one", Replaced(text, value, "[" + entry(0) + "]"));
            for (std::size_t gone = 0; gone < value.Entries.size(); ++gone) {
                std::string kept;
                for (std::size_t index = 0; index < value.Entries.size(); ++index)
                    if (index != gone) kept += (kept.empty() ? "" : ",") + entry(index);
                add(value, fmt::format("without its entry {}", gone), Replaced(text, value, "[" + kept + "]"));
            }
        } else if (kind == '"') {
            add(value, "a name that the game does not know", Replaced(text, value, R"("no-such-thing")"));
        } else if (kind == '-' || std::isdigit(static_cast<unsigned char>(kind))) {
            for (const NumberEdge& edge : NumberEdges) {
                // A key left out and null are every value's shapes.
                if (!edge.Json || *edge.Json == "null" || *edge.Json == own) continue;
                add(value, edge.Name, Replaced(text, value, *edge.Json));
            }
        }
    }
    return shapes;
}

} // namespace Korvalen::Brisklane::Config
