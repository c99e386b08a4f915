#pragma once

#include "engine/assets/LoadContext.h"
#include "engine/core/Payload.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Korvalen::Engine {

/// What can be done with a value of one C++ type without knowing the type.
struct ValueType {
    const std::type_info& Type;
    void (*Read)(void* value, const Node& node, LoadContext& context);
    /// After a copy: points references at the clones and gives shared records copies of their own. None if needless.
    void (*Remap)(void* value, const CloneMap& clones);
    /// The floats that an animation can drive: 1 for a number, bool or enumerator, 2 to 4 for vectors and colours.
    int Channels;
    float (*GetChannel)(const void* value, int channel);
    void (*SetChannel)(void* value, int channel, float number);
};

/// One described field or property. `object` points at the class that declares it.
class FieldInfo {
public:
    using Visitor = void (*)(void* value, void* context);

    virtual ~FieldInfo() = default;

    /// Calls `visit` with the value; when `write` is set, a property is set to what the visitor left.
    virtual void Access(void* object, bool write, Visitor visit, void* context) const = 0;
    virtual void Copy(const void* from, void* to, const CloneMap& clones) const = 0;

    std::string Name;
    const ValueType* Value = nullptr;
    bool IsRequired = false;
};

/// A field of one particular object, for animation. Valid while the object lives.
struct BoundField {
    const FieldInfo* Field = nullptr;
    void* Target = nullptr;

    explicit operator bool() const { return Field != nullptr; }
    int Channels() const { return Field->Value->Channels; }
    float Get(int channel = 0) const;
    void Set(float number, int channel = 0) const;
    /// Sets a field of any type from content, such as a sprite.
    void Read(const Node& node, LoadContext& context) const;
};

struct MethodInfo {
    std::string Name;
    std::vector<const std::type_info*> Parameters;
    std::function<void(void* object, std::span<const Payload> arguments)> Call;
};

/// A class's description, made by `DESCRIBE`. In its operations `object` points at exactly this class.
class TypeInfo {
public:
    using Reader = std::function<void(void* object, const Node& node, LoadContext& context)>;

    struct CustomKey {
        std::string Name;
        Reader Read;
    };

    static const TypeInfo* Find(const std::type_info& type);
    static const TypeInfo* Find(std::string_view name);
    /// Throws for a class without a description.
    static const TypeInfo& Of(const std::type_info& type);
    static std::vector<const TypeInfo*> All();

    const TypeInfo* Base() const;
    bool IsA(const std::type_info& type) const;
    /// `object` as one of its described bases, or none.
    void* Upcast(void* object, const std::type_info& base) const;

    /// Reads content over the present values. Unknown keys and unset required fields throw.
    void Read(void* object, const Node& node, LoadContext& context) const;
    void CopyFields(const void* from, void* to, const CloneMap& clones) const;
    void RemapFields(void* object, const CloneMap& clones) const;

    /// These two also look at the bases. A negative count matches any.
    BoundField BindField(void* object, std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name, int argumentCount = -1) const;

    std::string Name;
    const std::type_info* Type = nullptr;
    const std::type_info* BaseType = nullptr;
    void* (*ToBase)(void* object) = nullptr;
    /// For a component or an asset that is not abstract.
    std::unique_ptr<Object> (*CreateObject)() = nullptr;
    /// For a record: a copy of `original`, or a default one when that is none.
    std::shared_ptr<void> (*CreateRecord)(const void* original) = nullptr;

    std::vector<std::unique_ptr<FieldInfo>> Fields;
    std::vector<MethodInfo> Methods;
    std::vector<CustomKey> Keys;
    Reader WholeReader;
    std::vector<std::string> ShorthandKeys;
    std::vector<Reader> AfterRead;
    std::vector<std::function<void(void* object)>> Checks;
};

/// The field of this name on `object`'s described class; false when there is none.
BoundField BindField(Trackable& object, std::string_view name);
/// Calls the described method with this name and argument count; false when there is none.
bool CallMethod(Trackable& object, std::string_view name, std::span<const Payload> arguments = {});
bool HasMethod(const Trackable& object, std::string_view name, int argumentCount = -1);

namespace Detail {
TypeInfo& RegisterType(const std::type_info& type, const std::type_info& base);
/// The class that a node's `type` key names, which must derive from `expected`; without the key, `expected` itself.
const TypeInfo& TypeOfNode(const Node& node, const std::type_info& expected);
std::shared_ptr<void> ReadSharedRecord(const Node& node, const std::type_info& type, LoadContext& context);
std::shared_ptr<void> CloneSharedRecord(const void* complete, const std::type_info& actual,
                                        const std::type_info& wanted, const CloneMap& clones);
} // namespace Detail

} // namespace Korvalen::Engine
