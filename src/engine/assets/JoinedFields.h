#pragma once

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace Korvalen::Engine {

/// The values of fields that other files add to a described class with `JoinRequired`: content sets them as the
/// class's own keys, and the class keeps them here, so that its header need not name what each feature adds.
class JoinedFields {
public:
    /// The object that the field `name` points at, or none while content has not set it or it is not a `T`.
    template <class T>
    T* Find(std::string_view name) const {
        static_assert(std::is_base_of_v<Object, T>, "a joined field points at an engine object");
        const auto found = _values.find(name);
        return found == _values.end() ? nullptr : Engine::CastTo<T>(found->second);
    }

    void Set(std::string_view name, Object* value) { _values.insert_or_assign(std::string(name), value); }

    /// Calls `visit` with each object set here that is a `T` (which may be an interface), in the order of the names.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& [name, value] : _values)
            if (auto* found = Engine::CastTo<T>(value)) visit(*found);
    }

private:
    std::map<std::string, Object*, std::less<>> _values;
};

/// Values of one type that other files add to a described class with `JoinValue`, kept by the field's name.
template <class T>
class JoinedValues {
public:
    /// The value that content set under `name`, or none while it has not.
    const T* Find(std::string_view name) const {
        const auto found = _values.find(name);
        return found == _values.end() ? nullptr : &found->second;
    }

    T& At(std::string_view name) {
        const auto found = _values.find(name);
        return found != _values.end() ? found->second : _values.emplace(std::string(name), T{}).first->second;
    }

private:
    std::map<std::string, T, std::less<>> _values;
};

namespace Detail {

/// The description of `type`, whether or not its own `DESCRIBE` has run yet.
TypeInfo& TypeToJoin(const std::type_info& type);

template <class T>
T* PointerOf(T* value) {
    return value;
}

template <class T>
T* PointerOf(const Ref<T>& value) {
    return value.Get();
}

/// `Stored` is how content names the value: `T*` for an asset, `Ref<T>` for a part of the same scene.
template <class Class, class T, class Stored = T*>
struct JoinedField final : FieldInfo {
    explicit JoinedField(JoinedFields Class::* slots) : Slots(slots) {}

    void Access(void* object, bool write, Visitor visit, void* context) const override {
        JoinedFields& slots = static_cast<Class*>(object)->*Slots;
        Stored value(slots.Find<T>(Name));
        visit(&value, context);
        if (write) slots.Set(Name, PointerOf(value));
    }

    void Copy(const void* from, void* to, const CloneMap& clones) const override {
        Stored value((static_cast<const Class*>(from)->*Slots).template Find<T>(Name));
        if (Value->Remap) Value->Remap(&value, clones);
        (static_cast<Class*>(to)->*Slots).Set(Name, PointerOf(value));
    }

    JoinedFields Class::* Slots;
};

template <class Class, class T>
struct JoinedValueField final : FieldInfo {
    explicit JoinedValueField(JoinedValues<T> Class::* slots) : Slots(slots) {}

    void Access(void* object, bool, Visitor visit, void* context) const override {
        visit(&(static_cast<Class*>(object)->*Slots).At(Name), context);
    }

    void Copy(const void* from, void* to, const CloneMap& clones) const override {
        const T* value = (static_cast<const Class*>(from)->*Slots).Find(Name);
        if (!value) return;
        T& copy = (static_cast<Class*>(to)->*Slots).At(Name);
        copy = *value;
        if (Value->Remap) Value->Remap(&copy, clones);
    }

    JoinedValues<T> Class::* Slots;
};

} // namespace Detail

/// Adds to `Class` a field of plain values that content may set, kept in `slots` under `name`.
template <class T, class Class>
bool JoinValue(JoinedValues<T> Class::* slots, std::string_view name) {
    Detail::AddField(Detail::TypeToJoin(typeid(Class)), name, new Detail::JoinedValueField<Class, T>(slots),
                     Detail::ValueTypeOf<T>, false);
    return true;
}

/// Adds to `Class` a field that content must set, a reference to a `T` kept in `slots`: at namespace scope,
/// `static const bool joined = JoinRequired<T>(&Class::Joined, "Key");`.
template <class T, class Class>
bool JoinRequired(JoinedFields Class::* slots, std::string_view name) {
    Detail::AddField(Detail::TypeToJoin(typeid(Class)), name, new Detail::JoinedField<Class, T>(slots),
                     Detail::ValueTypeOf<T*>, true);
    return true;
}

/// The same for a reference to a part of the scene that holds the class, such as a component of a child.
template <class T, class Class>
bool JoinRequiredPart(JoinedFields Class::* slots, std::string_view name) {
    Detail::AddField(Detail::TypeToJoin(typeid(Class)), name, new Detail::JoinedField<Class, T, Ref<T>>(slots),
                     Detail::ValueTypeOf<Ref<T>>, true);
    return true;
}

/// The same for a part of the scene that content may leave unset.
template <class T, class Class>
bool JoinOptionalPart(JoinedFields Class::* slots, std::string_view name) {
    Detail::AddField(Detail::TypeToJoin(typeid(Class)), name, new Detail::JoinedField<Class, T, Ref<T>>(slots),
                     Detail::ValueTypeOf<Ref<T>>, false);
    return true;
}

} // namespace Korvalen::Engine
