#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Engine {

/// As much of XML as a drawing needs: elements and attributes. Text between elements is dropped.
struct XmlElement {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<XmlElement> Children;
    int Line = 0;

    /// Throws a ContentError that names `file` and the line.
    static XmlElement Parse(std::string_view text, std::string_view file);

    /// Empty when the attribute is absent.
    std::string_view Attribute(std::string_view name) const;
    void SetAttribute(std::string_view name, std::string value);
    void RemoveAttribute(std::string_view name);
    /// This element or a descendant, or null.
    const XmlElement* FindById(std::string_view id) const;
    void AppendTo(std::string& text) const;
};

} // namespace Korvalen::Engine
