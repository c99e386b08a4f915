/*
 * Turns a type's mangled name into a short readable one and keeps the result, so that each type is
 * demangled once. The references handed out stay valid as the cache grows, since an unordered_map
 * never moves its elements.
 */
#include "engine/core/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Korvalen::Engine {
namespace {

std::string Unqualified(std::string name) {
    while (name.ends_with('*')) name.pop_back();
    if (name.ends_with(" const")) name.resize(name.rfind(' '));
    // The search runs back from the first '<', so scopes inside template arguments do not count:
    // "A::Box<B::C>" gives "Box<B::C>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : symbol;
}

const std::string& ClassName(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> names;
    const std::lock_guard lock(mutex);
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) entry->second = Unqualified(Demangle(type.name()));
    return entry->second;
}

} // namespace Korvalen::Engine
