#pragma once

#include "engine/assets/Codec.h"
#include "engine/core/Enum.h"

#include <utility>

namespace Korvalen::Engine {

namespace Detail {

template <class T>
constexpr int ChannelCount() {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return 1;
    if constexpr (std::same_as<T, Vector2>) return 2;
    if constexpr (std::same_as<T, Vector3>) return 3;
    if constexpr (std::same_as<T, Vector4> || std::same_as<T, Color> || std::same_as<T, Quaternion>) return 4;
    return 0;
}

float& ChannelOf(Color& color, int channel);

template <class T>
float GetChannel(const void* address, int channel) {
    T value = *static_cast<const T*>(address);
    if constexpr (std::same_as<T, Color>)
        return ChannelOf(value, channel);
    else if constexpr (ChannelCount<T>() > 1)
        return value[channel];
    else
        return static_cast<float>(value);
}

template <class T>
void SetChannel(void* address, int channel, float number) {
    T& value = *static_cast<T*>(address);
    if constexpr (std::same_as<T, Color>)
        ChannelOf(value, channel) = number;
    else if constexpr (ChannelCount<T>() > 1)
        value[channel] = number;
    else if constexpr (std::same_as<T, bool>)
        value = number >= 0.5f;
    else if constexpr (std::is_floating_point_v<T>)
        value = number;
    else
        value = static_cast<T>(Math::RoundToInt(number));
}

template <class T>
constexpr ValueType MakeValueType() {
    ValueType type{typeid(T), nullptr, nullptr, ChannelCount<T>(), nullptr, nullptr};
    type.Read = [](void* value, const Node& node, LoadContext& context) {
        Codec<T>::Read(*static_cast<T*>(value), node, context);
    };
    if constexpr (Codec<T>::NeedsRemap)
        type.Remap = [](void* value, const CloneMap& clones) { Codec<T>::Remap(*static_cast<T*>(value), clones); };
    if constexpr (ChannelCount<T>() > 0) {
        type.GetChannel = &GetChannel<T>;
        type.SetChannel = &SetChannel<T>;
    }
    return type;
}

template <class T>
inline constexpr ValueType ValueTypeOf = MakeValueType<T>();

template <class Class, class Member>
struct MemberField final : FieldInfo {
    explicit MemberField(Member Class::* pointer) : Pointer(pointer) {}

    void Access(void* object, bool, Visitor visit, void* context) const override {
        visit(&(static_cast<Class*>(object)->*Pointer), context);
    }
    void Copy(const void* from, void* to, const CloneMap& clones) const override {
        Member& value = static_cast<Class*>(to)->*Pointer;
        value = static_cast<const Class*>(from)->*Pointer;
        if (Value->Remap) Value->Remap(&value, clones);
    }

    Member Class::* Pointer;
};

template <class Class, class Member, class Getter, class Setter>
struct PropertyField final : FieldInfo {
    PropertyField(Getter get, Setter set) : Get(get), Set(set) {}

    void Access(void* object, bool write, Visitor visit, void* context) const override {
        Member value = std::invoke(Get, *static_cast<const Class*>(object));
        visit(&value, context);
        if (write) std::invoke(Set, *static_cast<Class*>(object), std::move(value));
    }
    void Copy(const void* from, void* to, const CloneMap& clones) const override {
        Member value = std::invoke(Get, *static_cast<const Class*>(from));
        if (Value->Remap) Value->Remap(&value, clones);
        std::invoke(Set, *static_cast<Class*>(to), std::move(value));
    }

    Getter Get;
    Setter Set;
};

void AddField(TypeInfo& type, std::string_view name, FieldInfo* field, const ValueType& value, bool isRequired);
int64_t EnumArgument(const Payload& argument, const std::type_info& type);

/// A call's argument as the parameter's type. An enumerator may be given by its name or number.
template <class T>
T ArgumentAs(const Payload& argument) {
    if constexpr (std::same_as<T, Payload>)
        return argument;
    else if constexpr (std::is_pointer_v<T>)
        return argument.Pointer<std::remove_pointer_t<T>>();
    else if constexpr (requires(T reference) { reference.Life(); })
        return argument.Pointer<std::remove_pointer_t<decltype(T().Get())>>();
    else if constexpr (std::is_enum_v<T>)
        return argument.Is<T>() ? argument.As<T>() : static_cast<T>(EnumArgument(argument, typeid(T)));
    else
        return argument.As<T>();
}

} // namespace Detail

/// The `type` inside a `DESCRIBE` block. What it names must be public.
template <class T>
class TypeBuilder {
public:
    using Described = T;

    explicit TypeBuilder(TypeInfo& type) : _type(type) {}

    /// A data member that content may set, that a clone gets, and that an animation may drive.
    template <class Member, class Class>
    void Field(std::string_view name, Member Class::* member) {
        AddMember<Member>(name, member, false);
    }

    /// A field that content must set.
    template <class Member, class Class>
    void Required(std::string_view name, Member Class::* member) {
        AddMember<Member>(name, member, true);
    }

    /// A field behind a getter and a setter. The setter also runs on templates and on clones not yet created.
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter get, Setter set) {
        using Member = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        Detail::AddField(_type, name, new Detail::PropertyField<T, Member, Getter, Setter>(get, set),
                         Detail::ValueTypeOf<Member>, false);
    }

    /// A method that clip events, markers and `CallMethod` can call by name.
    template <class Result, class Class, class... Args>
    void Method(std::string_view name, Result (Class::*method)(Args...)) {
        AddMethod<std::remove_cvref_t<Args>...>(name, method, std::index_sequence_for<Args...>());
    }
    template <class Result, class Class, class... Args>
    void Method(std::string_view name, Result (Class::*method)(Args...) const) {
        AddMethod<std::remove_cvref_t<Args>...>(name, method, std::index_sequence_for<Args...>());
    }

    /// A key that only content has, read by `read(T&, const Node&, LoadContext&)` (or such a method) into other
    /// fields. Keys are read after the fields, in the order they are described.
    template <class Reader>
    void Key(std::string_view name, Reader read) {
        _type.Keys.push_back({std::string(name), Erase(read)});
    }

    /// Gives the class a content form entirely its own: `read` gets the whole node, of any kind.
    template <class Reader>
    void ReadWith(Reader read) {
        _type.WholeReader = Erase(read);
    }

    /// Lets content give just a value for the first of these keys, or, when there are several, a list in this order.
    void Shorthand(std::initializer_list<const char*> keys) { _type.ShorthandKeys.assign(keys.begin(), keys.end()); }

    /// Runs `finish(T&, const Node&, LoadContext&)` after all keys were read, to derive values or `node.Fail`.
    template <class Reader>
    void AfterRead(Reader finish) {
        _type.AfterRead.push_back(Erase(finish));
    }

    /// For a component or an asset: `check(T&)` runs in the content check only, once everything is loaded, and throws
    /// what is wrong. The file and line are added for it.
    template <class Checker>
    void Check(Checker check) {
        _type.Checks.push_back([check](void* object) { std::invoke(check, *static_cast<T*>(object)); });
    }

private:
    template <class Member>
    void AddMember(std::string_view name, Member T::* member, bool isRequired) {
        Detail::AddField(_type, name, new Detail::MemberField<T, Member>(member), Detail::ValueTypeOf<Member>,
                         isRequired);
    }

    template <class... Args, class Pointer, size_t... Index>
    void AddMethod(std::string_view name, Pointer method, std::index_sequence<Index...>) {
        const auto call = [method](void* object, [[maybe_unused]] std::span<const Payload> arguments) {
            (static_cast<T*>(object)->*method)(Detail::ArgumentAs<Args>(arguments[Index])...);
        };
        _type.Methods.push_back({std::string(name), {&typeid(Args)...}, call});
    }

    template <class Reader>
    static TypeInfo::Reader Erase(Reader read) {
        return [read](void* object, const Node& node, LoadContext& context) {
            std::invoke(read, *static_cast<T*>(object), node, context);
        };
    }

    TypeInfo& _type;
};

namespace Detail {

template <class T, class Base = void>
bool RegisterType(void (*describe)(TypeBuilder<T>&)) {
    TypeInfo& type = RegisterType(typeid(T), typeid(Base));
    if constexpr (!std::is_void_v<Base>)
        type.ToBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        type.CreateObject = [] { return std::unique_ptr<Object>(new T()); };
    } else if constexpr (std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>) {
        type.CreateRecord = [](const void* original) {
            return std::shared_ptr<void>(original ? new T(*static_cast<const T*>(original)) : new T());
        };
    }
    TypeBuilder<T> builder(type);
    describe(builder);
    return true;
}

} // namespace Detail
} // namespace Korvalen::Engine

/// Describes a class, once, in its .cpp and inside its namespace. The second argument is its nearest described base:
///
///     DESCRIBE(Lantern, PlaceableObject) {
///         type.Field("FlickerSeconds", &Lantern::FlickerSeconds);
///         type.Required("Bulb", &Lantern::Bulb);
///         type.Method("OnBrushed", &Lantern::OnBrushed);
///     }
#define DESCRIBE(Class, ...)                                                                                           \
    static void DescribeType(::Korvalen::Engine::TypeBuilder<Class>& type);                                            \
    static const bool KV_JOIN(typeRegistered, __LINE__) =                                                              \
        ::Korvalen::Engine::Detail::RegisterType<Class __VA_OPT__(, ) __VA_ARGS__>(&DescribeType);                     \
    static void DescribeType([[maybe_unused]] ::Korvalen::Engine::TypeBuilder<Class>& type)

/// Inside a `DESCRIBE` block, names members after themselves: `FIELD(FlickerSeconds); REQUIRED(Bulb);
/// METHOD(OnBrushed);`
#define KV_DESCRIBED std::remove_reference_t<decltype(type)>::Described
#define FIELD(member) type.Field(#member, &KV_DESCRIBED::member)
#define REQUIRED(member) type.Required(#member, &KV_DESCRIBED::member)
#define METHOD(member) type.Method(#member, &KV_DESCRIBED::member)
