#include "engine/assets/TemplateBuilder.h"

#include "engine/assets/Codec.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Cast.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <cctype>
#include <list>

namespace Korvalen::Engine {
namespace {

/// One object of a template, with everything it starts from and all overrides folded in.
struct Blueprint {
    std::string Name;
    /// The map of its lower-case keys.
    Node Settings;
    std::vector<Node::Entry> Components;
    std::list<Blueprint> Children;
    /// The files and library entries whose root this object is.
    std::vector<std::string> RootOf;

    Blueprint* Parent = nullptr;
    SceneObject* Built = nullptr;
};

bool IsRemoval(const Node& node) {
    return node.IsScalar() && node.Text() == "remove";
}

/// An `if` drops its object or component when it is false, empty, or a parameter that was not given.
bool IsSwitchedOff(const Node& node) {
    if (!node.Has("if")) return false;
    const Node& condition = node["if"];
    return !condition || (condition.IsScalar() && (condition.Text().empty() || condition.Text() == "false"));
}

void Apply(Blueprint& object, const Node& node, int depth);

void ApplyChild(Blueprint& parent, std::string_view path, const Node& node, int depth) {
    const std::string_view name = path.substr(0, path.find('/'));
    auto child = std::ranges::find(parent.Children, name, &Blueprint::Name);
    const bool exists = child != parent.Children.end();
    if (!exists && (name != path || IsRemoval(node)))
        node.Fail(fmt::format("\"{}\" has no child \"{}\"", parent.Name, name));

    if (name != path) return ApplyChild(*child, path.substr(name.size() + 1), node, depth);
    if (!exists) child = parent.Children.insert(child, {std::string(name), node.MakeMap({})});
    if (IsRemoval(node) || IsSwitchedOff(node)) {
        parent.Children.erase(child);
        return;
    }
    // A bare path is short for "from" it.
    Apply(*child, node.IsScalar() ? node.MakeMap({{"from", node}}) : node, depth);
    if (!node.Has("index")) return;
    const int index = Math::Clamp(node["index"].AsInt(), 0, static_cast<int>(parent.Children.size()) - 1);
    std::list<Blueprint> moved;
    moved.splice(moved.end(), parent.Children, child);
    parent.Children.splice(std::next(parent.Children.begin(), index), moved);
}

void ApplyComponent(Blueprint& object, Node::Entry entry) {
    if (IsSwitchedOff(entry.Value)) return;
    if (entry.Value.Has("if")) entry.Value = entry.Value.Without({"if"});
    const auto existing = std::ranges::find(object.Components, entry.Key, &Node::Entry::Key);
    if (existing == object.Components.end()) {
        if (IsRemoval(entry.Value)) entry.Value.Fail(fmt::format("there is no {} to remove", entry.Key));
        object.Components.push_back(entry);
    } else if (IsRemoval(entry.Value)) {
        object.Components.erase(existing);
    } else if (entry.Value) {
        existing->Value = existing->Value.MergedWith(entry.Value);
    }
}

void Apply(Blueprint& object, const Node& node, int depth) {
    if (node.Has("from")) {
        ContentFiles& files = ContentFiles::Instance();
        ContentFiles::CheckDepth(node, depth);
        object.RootOf.push_back(files.Absolute(node.At("from").Text(), node["from"]));
        Apply(object, files.BaseOf(node).Without({"name"}), depth + 1);
    }
    const Node own = node.Without({"from", "with", "if", "index", "abstract"});
    for (const Node::Entry& entry : own.Entries()) {
        if (entry.Key.starts_with('/'))
            ApplyChild(object, std::string_view(entry.Key).substr(1), entry.Value, depth);
        else if (std::isupper(static_cast<unsigned char>(entry.Key[0])))
            ApplyComponent(object, entry);
        else
            object.Settings = object.Settings.MergedWith(entry.Value.MakeMap({entry}));
    }
}

/// A key such as "AudioSource#2" gives an object a second component of one class.
template <class T>
std::unique_ptr<T> Create(std::string_view key, const Node& place) {
    const std::string_view name = key.substr(0, key.find('#'));
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type) place.Fail(fmt::format("unknown type \"{}\"", name));
    if (!type->CreateObject || !type->IsA(typeid(T)))
        place.Fail(fmt::format("{} is no component that can be created", name));
    return std::unique_ptr<T>(static_cast<T*>(type->CreateObject().release()));
}

int ReadLayer(const Node& node) {
    const int layer = node.TryNumber() ? node.AsInt() : Layers::Find(node.Text());
    if (layer < 0 || layer > 31) node.Fail(fmt::format("unknown layer \"{}\"", node.Text()));
    return layer;
}

/// Everything below a rectangle is a rectangle too.
void CreateObjects(Blueprint& blueprint, Blueprint* parent, bool isInRectangle) {
    const Node& settings = blueprint.Settings;
    settings.AllowKeys({"name", "active", "layer", "tag", "position", "rotation", "scale", "rect"});
    const bool isRectangle = isInRectangle || settings.Has("rect");

    SceneGraph& graph = SceneGraph::Instance();
    SceneObject& object = graph.NewObject(Create<Transform>(isRectangle ? "RectTransform" : "Transform", settings),
                                          ReadOr(settings["name"], blueprint.Name), true);
    graph.Link(object.GetTransform(), parent ? &parent->Built->GetTransform() : nullptr);
    object.Tag = ReadOr<std::string>(settings["tag"], "");
    object.Layer = settings["layer"] ? ReadLayer(settings["layer"]) : parent ? parent->Built->Layer : Layers::Default;
    object.SetActive(ReadOr(settings["active"], true));
    blueprint.Parent = parent;
    blueprint.Built = &object;

    for (const auto& [key, fields] : blueprint.Components) {
        auto component = Create<Component>(key, fields);
        if (Engine::CastTo<Transform>(component.get())) fields.Fail("use position, rotation, scale and rect instead");
        graph.Adopt(object, std::move(component));
    }
    for (Blueprint& child : blueprint.Children) CreateObjects(child, &blueprint, isRectangle);
}

SceneObject* FindFileRoot(const Blueprint& from, const Node& node) {
    const std::string origin = ContentFiles::Instance().OriginOf(node);
    const Blueprint* blueprint = &from;
    while (blueprint->Parent && std::ranges::count(blueprint->RootOf, origin) == 0) blueprint = blueprint->Parent;
    return blueprint->Built;
}

void ReadInto(Component& component, const Node& fields, LoadContext& context) {
    TypeInfo::Of(typeid(component)).Read(dynamic_cast<void*>(&component), fields, context);
}

void ReadFields(const Blueprint& blueprint) {
    LoadContext context;
    context.Holder = blueprint.Built;
    context.FileRootOf = [&](const Node& node) { return FindFileRoot(blueprint, node); };

    const Node& settings = blueprint.Settings;
    Transform& transform = blueprint.Built->GetTransform();
    const bool isRectangle = typeid(transform) != typeid(Transform);
    if (isRectangle) ReadInto(transform, settings["rect"] ? settings["rect"] : settings.MakeScalar("fill"), context);
    if (settings["position"]) transform.SetLocalPosition(Read<Vector3>(settings["position"], context));
    if (settings["rotation"]) transform.SetLocalRotation(Read<Quaternion>(settings["rotation"], context));
    if (settings["scale"]) transform.SetLocalScale(Read<Vector3>(settings["scale"], context));

    // The transform is the object's first component.
    for (size_t i = 0; i < blueprint.Components.size(); ++i)
        ReadInto(*blueprint.Built->Components()[i + 1], blueprint.Components[i].Value, context);
    for (const Blueprint& child : blueprint.Children) ReadFields(child);
}

} // namespace

SceneObject& BuildTemplate(const Node& node, const std::string& path,
                           const std::function<void(SceneObject&)>& announce) {
    Blueprint root{path.substr(path.rfind('/') + 1), node.MakeMap({})};
    Apply(root, node, 0);
    CreateObjects(root, nullptr, false);
    announce(*root.Built);
    ReadFields(root);
    return *root.Built;
}

} // namespace Korvalen::Engine
