#pragma once

#include <string>
#include <typeinfo>

namespace Korvalen::Engine {

/// A class's own name, without namespaces or enclosing classes: "HomeState".
const std::string& ClassName(const std::type_info& type);

/// The name of the most derived class of `object`.
template <class T>
const std::string& ClassNameOf(const T& object) {
    return ClassName(typeid(object));
}

/// The readable form of a linker symbol or type name; the text itself when it is neither.
std::string Demangle(const char* symbol);

} // namespace Korvalen::Engine
