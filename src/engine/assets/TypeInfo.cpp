#include "engine/assets/TypeInfo.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "engine/core/ClassName.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace Korvalen::Engine {
namespace {

struct Registry {
    std::map<const std::type_info*, TypeInfo> ByType;
    std::multimap<std::string, const TypeInfo*, std::less<>> ByName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// Visits the class and its bases, the most basic first, each with its own view of the object.
template <class Visit>
void ForEachLevel(const TypeInfo& type, void* object, const Visit& visit) {
    if (const TypeInfo* base = type.Base()) ForEachLevel(*base, type.ToBase(object), visit);
    visit(type, object);
}

template <class Visit>
void AccessField(const FieldInfo& field, void* object, bool write, Visit visit) {
    field.Access(object, write, [](void* value, void* context) { (*static_cast<Visit*>(context))(value); }, &visit);
}

/// The nearest of the class and its bases that passes the test.
template <class Test>
const TypeInfo* FindLevel(const TypeInfo* type, Test test) {
    while (type && !test(*type)) type = type->Base();
    return type;
}

bool HasKey(const TypeInfo& type, const std::string& key) {
    return FindLevel(&type, [&](const TypeInfo& level) {
        return std::ranges::count(level.Fields, key, &FieldInfo::Name) ||
               std::ranges::count(level.Keys, key, &TypeInfo::CustomKey::Name);
    });
}

Node WithoutShorthand(const TypeInfo& type, const Node& node) {
    if (!node || node.IsMap()) return node;
    const TypeInfo* level =
        FindLevel(&type, [](const TypeInfo& candidate) { return !candidate.ShorthandKeys.empty(); });
    if (!level) node.Fail(fmt::format("expected the fields of a {}", type.Name));

    const std::vector<std::string>& keys = level->ShorthandKeys;
    if (keys.size() == 1 || node.IsScalar()) return node.MakeMap({{keys[0], node}});
    if (node.Items().size() > keys.size()) node.Fail(fmt::format("expected at most [{}]", fmt::join(keys, ", ")));
    std::vector<Node::Entry> entries;
    for (const Node& item : node.Items()) entries.push_back({keys[entries.size()], item});
    return node.MakeMap(std::move(entries));
}

/// Reads on past a mistake in one key, so that a record with several names each of them; they are thrown together at
/// the end, a line each.
class KeyMistakes {
public:
    template <class Read>
    void Attempt(Read read) {
        try {
            read();
        } catch (const ContentError& mistake) {
            _found.emplace_back(mistake.what());
        }
    }

    void ThrowAny() const {
        if (!_found.empty()) throw ContentError(fmt::format("{}", fmt::join(_found, "\n")));
    }

private:
    std::vector<std::string> _found;
};

void ReadKeys(const TypeInfo& type, void* object, const Node& node, LoadContext& context) {
    KeyMistakes mistakes;
    for (const auto& [key, value] : node.Entries()) {
        if (!HasKey(type, key))
            mistakes.Attempt([&] { value.Fail(fmt::format("{} has no field \"{}\"", type.Name, key)); });
    }
    ForEachLevel(type, object, [&](const TypeInfo& level, void* part) {
        for (const auto& field : level.Fields) {
            mistakes.Attempt([&] {
                const Node& value = node[field->Name];
                if (!value && field->IsRequired) node.Fail(fmt::format("{} needs \"{}\"", type.Name, field->Name));
                context.Key = field->Name;
                if (value) BoundField{field.get(), part}.Read(value, context);
            });
        }
    });
    ForEachLevel(type, object, [&](const TypeInfo& level, void* part) {
        for (const auto& [name, read] : level.Keys) {
            context.Key = name;
            if (node[name]) mistakes.Attempt([&] { read(part, node[name], context); });
        }
    });
    mistakes.ThrowAny();
}

void QueueChecks(const TypeInfo& level, void* part, const Node& node) {
    auto& pending = AssetStore::Instance().Checks;
    if (!pending) return;
    for (const auto& check : level.Checks) pending->push_back({[&check, part] { check(part); }, node.Where()});
}

} // namespace

float BoundField::Get(int channel) const {
    float number = 0;
    AccessField(*Field, Target, false, [&](void* value) { number = Field->Value->GetChannel(value, channel); });
    return number;
}

void BoundField::Set(float number, int channel) const {
    AccessField(*Field, Target, true, [&](void* value) { Field->Value->SetChannel(value, channel, number); });
}

void BoundField::Read(const Node& node, LoadContext& context) const {
    AccessField(*Field, Target, true, [&](void* value) { Field->Value->Read(value, node, context); });
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = TheRegistry().ByType.find(&type);
    return found == TheRegistry().ByType.end() ? nullptr : &found->second;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto [first, last] = TheRegistry().ByName.equal_range(name);
    if (first == last) return nullptr;
    if (std::next(first) != last) throw InvalidOperationError("Several described classes are called {}", name);
    return first->second;
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
    if (const TypeInfo* info = Find(type)) return *info;
    throw InvalidOperationError("The class {} has no DESCRIBE", ClassName(type));
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : TheRegistry().ByName) types.push_back(type);
    return types;
}

const TypeInfo* TypeInfo::Base() const {
    return ToBase ? Find(*BaseType) : nullptr;
}

bool TypeInfo::IsA(const std::type_info& type) const {
    return FindLevel(this, [&](const TypeInfo& level) { return *level.Type == type || *level.BaseType == type; });
}

void* TypeInfo::Upcast(void* object, const std::type_info& base) const {
    if (*Type == base) return object;
    if (*BaseType == base) return ToBase(object);
    return Base() ? Base()->Upcast(ToBase(object), base) : nullptr;
}

void TypeInfo::Read(void* object, const Node& written, LoadContext& context) const {
    const TypeInfo* custom = FindLevel(this, [](const TypeInfo& level) { return level.WholeReader != nullptr; });
    const Node node = custom ? written : WithoutShorthand(*this, written);
    if (custom)
        custom->WholeReader(Upcast(object, *custom->Type), node, context);
    else
        ReadKeys(*this, object, node, context);

    ForEachLevel(*this, object, [&](const TypeInfo& level, void* part) {
        for (const Reader& finish : level.AfterRead) finish(part, node, context);
        if (CreateObject) QueueChecks(level, part, node);
    });
}

void TypeInfo::CopyFields(const void* from, void* to, const CloneMap& clones) const {
    if (const TypeInfo* base = Base()) base->CopyFields(ToBase(const_cast<void*>(from)), ToBase(to), clones);
    for (const auto& field : Fields) field->Copy(from, to, clones);
}

void TypeInfo::RemapFields(void* object, const CloneMap& clones) const {
    ForEachLevel(*this, object, [&](const TypeInfo& level, void* part) {
        for (const auto& field : level.Fields) {
            if (field->Value->Remap)
                AccessField(*field, part, true, [&](void* value) { field->Value->Remap(value, clones); });
        }
    });
}

BoundField TypeInfo::BindField(void* object, std::string_view name) const {
    if (const auto field = std::ranges::find(Fields, name, &FieldInfo::Name); field != Fields.end())
        return {field->get(), object};
    return Base() ? Base()->BindField(ToBase(object), name) : BoundField();
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name, int argumentCount) const {
    for (const MethodInfo& method : Methods) {
        if (method.Name == name && (argumentCount < 0 || std::ssize(method.Parameters) == argumentCount))
            return &method;
    }
    return Base() ? Base()->FindMethod(name, argumentCount) : nullptr;
}

BoundField BindField(Trackable& object, std::string_view name) {
    const TypeInfo* type = TypeInfo::Find(typeid(object));
    return type ? type->BindField(dynamic_cast<void*>(&object), name) : BoundField();
}

bool CallMethod(Trackable& object, std::string_view name, std::span<const Payload> arguments) {
    void* part = dynamic_cast<void*>(&object);
    for (const TypeInfo* level = TypeInfo::Find(typeid(object)); level; level = level->Base()) {
        for (const MethodInfo& method : level->Methods) {
            if (method.Name != name || method.Parameters.size() != arguments.size()) continue;
            method.Call(part, arguments);
            return true;
        }
        if (level->ToBase) part = level->ToBase(part);
    }
    return false;
}

bool HasMethod(const Trackable& object, std::string_view name, int argumentCount) {
    const TypeInfo* type = TypeInfo::Find(typeid(object));
    return type && type->FindMethod(name, argumentCount);
}

namespace Detail {

TypeInfo& RegisterType(const std::type_info& type, const std::type_info& base) {
    TypeInfo& info = TheRegistry().ByType[&type];
    if (info.Type) throw InvalidOperationError("The class {} is described twice", info.Name);
    info.Name = ClassName(type);
    info.Type = &type;
    info.BaseType = &base;
    TheRegistry().ByName.emplace(info.Name, &info);
    return info;
}

// A class's own description may come after what other files add to it: `RegisterType` fills in the rest.
TypeInfo& TypeToJoin(const std::type_info& type) {
    return TheRegistry().ByType[&type];
}

void AddField(TypeInfo& type, std::string_view name, FieldInfo* field, const ValueType& value, bool isRequired) {
    type.Fields.emplace_back(field);
    field->Name = name;
    field->Value = &value;
    field->IsRequired = isRequired;
}

const TypeInfo& TypeOfNode(const Node& node, const std::type_info& expected) {
    if (!node.Has("type")) {
        if (const TypeInfo* type = TypeInfo::Find(expected)) return *type;
        node.Fail(fmt::format("\"type\" must say which kind of {} this is", ClassName(expected)));
    }
    const Node& name = node.At("type");
    const auto [first, last] = TheRegistry().ByName.equal_range(name.Text());
    if (first == last) name.Fail(fmt::format("unknown type \"{}\"", name.Text()));
    const auto match = std::find_if(first, last, [&](const auto& entry) { return entry.second->IsA(expected); });
    if (match == last) name.Fail(fmt::format("{} is no {}", name.Text(), ClassName(expected)));
    return *match->second;
}

std::shared_ptr<void> ReadSharedRecord(const Node& node, const std::type_info& expected, LoadContext& context) {
    if (!node) return nullptr;
    const TypeInfo& type = TypeOfNode(node, expected);
    if (!type.CreateRecord) node.Fail(fmt::format("{} is no record that can be created", type.Name));
    const std::shared_ptr<void> record = type.CreateRecord(nullptr);
    type.Read(record.get(), node.Without({"type"}), context);
    return {record, type.Upcast(record.get(), expected)};
}

std::shared_ptr<void> CloneSharedRecord(const void* complete, const std::type_info& actual,
                                        const std::type_info& wanted, const CloneMap& clones) {
    const TypeInfo& type = TypeInfo::Of(actual);
    if (!type.CreateRecord) throw InvalidOperationError("A {} cannot be copied", type.Name);
    const std::shared_ptr<void> record = type.CreateRecord(complete);
    type.RemapFields(record.get(), clones);
    return {record, type.Upcast(record.get(), wanted)};
}

float& ChannelOf(Color& color, int channel) {
    constexpr std::array Channels = {&Color::r, &Color::g, &Color::b, &Color::a};
    return color.*Channels.at(channel);
}

int64_t EnumArgument(const Payload& argument, const std::type_info& type) {
    if (const auto number = argument.TryAs<int64_t>()) return *number;
    if (const auto value = EnumInfo::Of(type).ValueOf(argument.ToString())) return *value;
    throw InvalidCastError("\"{}\" is no {}", argument.ToString(), ClassName(type));
}

} // namespace Detail
} // namespace Korvalen::Engine
