/*
 * Draws a mesh or an object tree, alone, into a render texture, and keeps one shared portrait for
 * each requested path. Both `Draw` overloads hand a box and a submit callback to `DrawFramed`,
 * which stands a camera far enough back to fit the box, fills a draw list and resolves the
 * framebuffer. `Portrait::Of` only loads the subject and reads its view options; `Prepare` draws
 * it later, and again when the device generation has changed.
 */
#include "engine/render/Portraits.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/Static.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Surfaces.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace Korvalen::Engine {

namespace {

constexpr float FieldOfView = 24;
constexpr float Margin = 1.06f;

struct SharedPortraits {
    std::map<std::string, std::unique_ptr<Portrait>, std::less<>> ByPath;
};

/// The subject's own switch does not count, so that a hidden object can be portrayed.
template <class Action>
void ForEachRenderer(SceneObject& object, const Action& action) {
    // A shader that fills the screen ignores the camera, so it would cover the portrait wherever
    // its object stands.
    for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>())
        if (renderer->IsEnabled() && !Need(renderer->SharedMaterial()->Shader()).FillsScreen) action(*renderer);
    // A child that is switched off takes its whole subtree with it.
    for (Transform* child : object.GetTransform().Children())
        if (child->Owner().IsActiveSelf()) ForEachRenderer(child->Owner(), action);
}

/// How far from the box's centre a camera turned by `rotation` has to stand to see all of it.
float FittingDistance(const Bounds& box, Quaternion rotation, float aspect) {
    // What the lens sees to each side per unit of distance: tan(12°) is about 0.213, so at aspect
    // 1 a point one unit off the axis needs about 4.7 units.
    const Vector2 slope = Vector2(aspect, 1) * std::tan(glm::radians(FieldOfView / 2));
    // Keeps the distance, and with it the near plane, above zero for a box without size.
    float distance = 0.01f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        // The corner in the camera's axes, z pointing away from it. A corner nearer than the
        // centre has negative z and pushes the camera back: with extents of 1, no rotation and
        // aspect 1, the near corners need 4.7 * 1.06 + 1, about 6 units.
        const Vector3 seen = glm::inverse(rotation) * (box.Extents * signs);
        distance =
            std::max(distance, std::max(std::abs(seen.x) / slope.x, std::abs(seen.y) / slope.y) * Margin - seen.z);
    }
    return distance;
}

template <class Submit>
void DrawFramed(const Bounds& box, const PortraitView& view, RenderTexture& target, const Submit& submit) {
    const Rect pixels = Rect::FromCorners({0, 0}, {target.Width(), target.Height()});
    const float aspect = pixels.width / pixels.height;
    const Quaternion rotation = Math::Euler(view.Pitch, 180 + view.Yaw, 0);
    const float distance = FittingDistance(box, rotation, aspect);
    // The distance was fitted around the box's centre, so at zoom 1 a focus far from 0.5 can move
    // one end out of the picture. For a box from y = 0 to 2, a focus of 0.75 looks at 1.5.
    const Vector3 focus(box.Center.x, box.Min().y + box.Size().y * view.Focus, box.Center.z);
    // Zoom narrows the lens and leaves the camera where it is, so the perspective stays the same.
    // Zoom 2 halves the tangent and turns 24 degrees into about 12.1.
    const float lens = 2 * std::atan(std::tan(glm::radians(FieldOfView / 2)) / view.Zoom);

    // The sun stays over the viewer's left shoulder from whichever side the subject is seen.
    PropertyBlock light;
    // Pitch is left out of the turn, so the sun keeps its height when the camera tilts.
    light.SetVector("_SunDirection", Vector4(Math::Euler(0, 180 + view.Yaw, 0) * Vector3(-0.38f, 0.62f, -0.68f), 0));
    // The clip planes scale with the distance, 0.25 and 20 for 5 units, so subjects of any size
    // fit between them. `Sky` points to the local `light`, so the viewpoint must not outlive this
    // call.
    const Viewpoint viewpoint{
        .View = glm::inverse(Math::Compose(focus - rotation * Math::Forward * distance, rotation, Math::One)),
        .Projection = glm::perspectiveLH_NO(lens, aspect, distance * 0.05f, distance * 4),
        .Sky = &light};
    Painter painter(target.Framebuffer(), pixels, viewpoint);
    painter.ClearColor(view.Background);
    painter.ClearDepth();
    DrawList list(painter, Culling::None);
    submit(list);
    list.Draw();
    target.Framebuffer().Resolve();
    target.MarkChanged();
}

/// Reads "zoom=2,yaw=10".
void ApplyOptions(Portrait& portrait, std::string_view path, std::string options) {
    // Makes "zoom=2,yaw=10" into "zoom: 2,yaw: 10", which the braces below turn into a map. The
    // replacement starts with a colon, so the search can go on from the same place.
    for (size_t at = 0; (at = options.find('=', at)) != std::string::npos;) options.replace(at, 1, ": ");
    const Node node = Node::Parse("{" + options + "}", std::string(path));
    node.AllowKeys({"yaw", "pitch", "zoom", "focus", "size"});
    PortraitView& view = portrait.View;
    // A key that is left out keeps its present value. `Background` is not among the options and
    // takes its transparent default.
    view = {ReadOr(node["yaw"], view.Yaw), ReadOr(node["pitch"], view.Pitch), ReadOr(node["zoom"], view.Zoom),
            ReadOr(node["focus"], view.Focus)};
    const int size = ReadOr(node["size"], portrait.Width());
    portrait.Resize(size, size);
}

} // namespace

DESCRIBE(PortraitView) {
    FIELD(Yaw);
    FIELD(Pitch);
    FIELD(Zoom);
    FIELD(Focus);
    FIELD(Background);
}

DESCRIBE(Portrait, RenderTexture) {
    FIELD(Model);
    FIELD(Template);
    FIELD(View);
}

void Portraits::Draw(Mesh& model, const PortraitView& view, RenderTexture& target) {
    const Material& material = Material::Plain(model.BoneNames().empty() ? "World" : "Character");
    // The mesh is added with the identity matrix, so its local bounds are also the box in world
    // space.
    DrawFramed(model.LocalBounds(), view, target,
               [&](DrawList& list) { list.AddMesh(model, Matrix4(1), material, nullptr); });
}

void Portraits::Draw(SceneObject& subject, const PortraitView& view, RenderTexture& target, const Bounds* frame) {
    DrawFramed(frame ? *frame : Measure(subject), view, target,
               [&](DrawList& list) { ForEachRenderer(subject, [&](Renderer& renderer) { renderer.Submit(list); }); });
}

Bounds Portraits::Measure(SceneObject& subject) {
    std::optional<Bounds> all;
    ForEachRenderer(subject, [&](const Renderer& renderer) {
        const Bounds bounds = renderer.WorldBounds();
        // A box without size would still stretch the union to wherever it lies.
        if (bounds.Extents == Math::Zero) return;
        if (all)
            all->Encapsulate(bounds);
        else
            all = bounds;
    });
    // With nothing to measure, an empty box at the subject's position still gives the camera a
    // place to look at.
    return all.value_or(Bounds{subject.GetTransform().Position(), Math::Zero});
}

Portrait& Portrait::Of(std::string_view path) {
    auto& shared = Static<SharedPortraits>().ByPath;
    // The key is the whole text with its options, so "A" and "A?zoom=2" are two portraits.
    if (const auto known = shared.find(path); known != shared.end()) return *known->second;

    const size_t suffix = path.find('?');
    // Without a '?' `suffix` is `npos`, and `substr` then keeps the whole path.
    Object* subject = Assets::LoadObject(path.substr(0, suffix));
    auto portrait = std::make_unique<Portrait>();
    portrait->Name = portrait->Path = path;
    portrait->Model = Engine::CastTo<Mesh>(subject);
    portrait->Template = Engine::CastTo<SceneObject>(subject);
    if (!portrait->Model && !portrait->Template) throw ContentError("No model or template to portray: {}", path);
    if (suffix != std::string_view::npos) ApplyOptions(*portrait, path, std::string(path.substr(suffix + 1)));
    // Entered last, so that a failed load or a bad option leaves no half-made portrait behind.
    return *shared.emplace(path, std::move(portrait)).first->second;
}

void Portrait::Prepare() {
    Gl::Device::Require();
    // The exchange records the current generation and returns the former one; when they are equal,
    // the picture is still there.
    if (std::exchange(_generation, Gl::Device::Generation()) == Gl::Device::Generation()) return;
    // Saved here and put back below, so that drawing a portrait does not count towards the frame
    // in progress.
    const DrawStatistics frame = Painter::Statistics();
    if (Model)
        Portraits::Draw(*Model, View, *this);
    else if (Template)
        Portraits::Draw(*Template, View, *this);
    // It is drawn again only when the device is lost, which takes the whole picture with it.
    Framebuffer().KeepOnlyPicture();
    Painter::Statistics() = frame;
}

} // namespace Korvalen::Engine
