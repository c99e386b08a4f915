#pragma once

#include "engine/core/Static.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Korvalen::Engine {

/// Whether `object` is a `T` (a class or an interface), as `dynamic_cast` says, asked once for each class that it
/// meets: a cast compares the names of the classes on its way, in every call, and a failed one walks all the class's
/// bases. Any thread. An object holds one `From` of its own, as every component holds one `Component`.
template <class T, class From>
bool IsA(const From& object);

/// `object` as a `T`, or none: what `dynamic_cast<T*>` gives, at the cost of `IsA` where it fails and of a static
/// cast where `T` derives plainly from `From`.
template <class T, class From>
auto CastTo(From* object) -> std::conditional_t<std::is_const_v<From>, const T, T>*;

namespace Detail {

/// What the cast to `T` from a `From` answered for the classes that it met, in slots found by the address of the
/// class's `type_info`. A slot holds that address with the answer in its lowest bit, or 0; a class that meets a
/// taken slot asks again and takes it.
template <class T, class From>
struct CastAnswers {
    static constexpr size_t SlotCount = 64;
    std::array<std::atomic<uintptr_t>, SlotCount> Slots{};
};

/// The language's own cast, the one place that makes it: kept out of line, so that the built code shows every other
/// place that casts raw, however its source spells the cast.
template <class Target, class From>
[[gnu::noinline]] Target* AskTheLanguage(From* object) {
    return dynamic_cast<Target*>(object);
}

} // namespace Detail

template <class T, class From>
bool IsA(const From& object) {
    static_assert(std::is_polymorphic_v<From>);
    if constexpr (std::is_convertible_v<const From*, const T*>) {
        return true;
    } else {
        using Answers = Detail::CastAnswers<std::remove_cv_t<T>, std::remove_cv_t<From>>;
        const std::type_info& type = typeid(object);
        const auto key = reinterpret_cast<uintptr_t>(&type);
        std::atomic<uintptr_t>& slot = Static<Answers>().Slots[(key / alignof(std::type_info)) % Answers::SlotCount];
        if (const uintptr_t known = slot.load(std::memory_order_relaxed); (known & ~uintptr_t{1}) == key)
            return known & 1;
        const bool is = Detail::AskTheLanguage<const T>(&object) != nullptr;
        slot.store(key | uintptr_t{is}, std::memory_order_relaxed);
        return is;
    }
}

template <class T, class From>
auto CastTo(From* object) -> std::conditional_t<std::is_const_v<From>, const T, T>* {
    using Target = std::conditional_t<std::is_const_v<From>, const T, T>;
    if (!object || !IsA<T>(*object)) return nullptr;
    if constexpr (requires { static_cast<Target*>(object); })
        return static_cast<Target*>(object);
    else
        return Detail::AskTheLanguage<Target>(object);
}

} // namespace Korvalen::Engine
