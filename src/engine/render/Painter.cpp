/*
 * Draws meshes, batches and the sky into one rectangle of a framebuffer, taking turns at the
 * device with other painters. Each draw passes through SetUp, which picks the texture and shader
 * variant, carries out a waiting depth clear if the shader tests depth, takes the device and
 * applies values and state. Shared state remembers which painter last took the device, so target,
 * viewport and scissor are not set again for every draw. ClearToSky, where it is used, must come
 * before DrawSky, which leaves out the rows already covered.
 */
#include "engine/render/Painter.h"

#include "engine/core/Static.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBend.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surfaces.h"
#include "engine/render/mesh/Mesh.h"

namespace Korvalen::Engine {

namespace {

const PropertyId ViewProjectionId = "_ViewProjection";
const PropertyId CameraPositionId = "_CameraPosition";
const PropertyId ClipToDirectionId = "_ClipToDirection";
const PropertyId BonesId = "_Bones";
const PropertyId MainTextureId = "_MainTex";
const PropertyId NearFogColorId = "_NearFogColor";
const PropertyId GrayoutId = "_Grayout";

struct Shared {
    const Painter* DeviceUser = nullptr;
    DrawStatistics Statistics;
    std::unique_ptr<Gl::StreamBuffers> Stream;
};

/// Hides the globals of the world's atmosphere.
struct ClearAir : PropertyBlock {
    ClearAir() {
        for (const char* name : {"_FogParameters", "_FogParameters2", "_UnderwaterFactor", "_Grayout"})
            SetFloat(name, 0);
        WorldBend::Straighten(*this);
    }
};

/// Covers clip space finely enough for the sky's gradient to be worked out at the vertices.
struct SkyGrid {
    static constexpr uint32_t Columns = 4, Rows = 16;
    std::vector<BatchVertex> Vertices;
    std::vector<uint32_t> Indices;

    SkyGrid() {
        for (uint32_t row = 0; row <= Rows; ++row) {
            for (uint32_t column = 0; column <= Columns; ++column) {
                const auto corner = static_cast<uint32_t>(Vertices.size());
                const uint32_t above = corner + Columns + 1;
                Vertices.push_back({.Position = {2.0f * column / Columns - 1, 2.0f * row / Rows - 1, 0}});
                // The last row and column of corners begin no cell. Indices run row by row from
                // the bottom, 24 to a row, which DrawSky counts on; the first cell is 0, 5, 6 and
                // 0, 6, 1, clockwise as the batch draw expects.
                if (row < Rows && column < Columns)
                    Indices.insert(Indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
            }
        }
    }
};

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ApplyState(const RenderState& state) {
    Switch(GL_BLEND, state.Blend);
    Switch(GL_DEPTH_TEST, state.DepthTest);
    glDepthMask(state.DepthWrite);
    Switch(GL_CULL_FACE, state.Culling != FaceCulling::Off);
    glCullFace(state.Culling == FaceCulling::Front ? GL_FRONT : GL_BACK);
}

// Where SkyColor in content/Shaders/Include/Atmosphere.glsl has reached the horizon's colour; a little below, so that
// rounding on the device cannot bring back the gradient.
bool IsBelowSkyGradient(Vector3 direction) {
    constexpr float Slope = 2.1f, Lift = 0.12f, Margin = 1e-3f;
    // Holds for a y below about -0.0576: at -0.05 the sum is 0.015, still in the gradient, and at
    // -0.06 it is -0.006, past the margin.
    return Math::Normalized(direction).y * Slope + Lift < -Margin;
}

// Edges are rounded, not sizes, so rectangles that share an edge still meet: 0 to 10.4 and 10.4 to
// 20.6 become 0 to 10 and 10 to 21. OpenGL refuses negative sizes, hence the floor of zero.
glm::ivec4 WholePixels(Vector2 min, Vector2 max) {
    const Vector2Int from(Math::RoundToInt(min.x), Math::RoundToInt(min.y));
    const Vector2Int to(Math::RoundToInt(max.x), Math::RoundToInt(max.y));
    return {from, glm::max(to - from, 0)};
}

bool Covers(const glm::ivec4& outer, const glm::ivec4& inner) {
    return inner.z <= 0 || inner.w <= 0 ||
           (outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.z >= inner.x + inner.z &&
            outer.y + outer.w >= inner.y + inner.w);
}

void Count(size_t triangles) {
    ++Painter::Statistics().DrawCalls;
    Painter::Statistics().Triangles += static_cast<int>(triangles);
}

} // namespace

Painter::Painter(Gl::Framebuffer& target, const Rect& pixels, const Viewpoint& viewpoint, Engine::Camera* camera)
    : _target(target), _pixels(pixels), _viewpoint(viewpoint), _camera(camera) {
    _values.SetVector(CameraPositionId, viewpoint.ToWorld()[3]);
    SetViewProjection(viewpoint.Projection * viewpoint.View);
}

Painter::~Painter() {
    // A later painter may be made at this same address and would otherwise pass for the one that
    // set the device up.
    Static<Shared>().DeviceUser = nullptr;
}

DrawStatistics& Painter::Statistics() {
    return Static<Shared>().Statistics;
}

void Painter::TakeDevice() {
    if (std::exchange(Static<Shared>().DeviceUser, this) == this) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _target.DrawTarget());
    const glm::ivec4 viewport = WholePixels(_pixels.Min(), _pixels.Max());
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    LimitTo(ScissorBox());
}

// The scissor counts from the painter's corner, the limit from the target's. With pixels starting
// at (100, 50), a scissor of (10, 10) to (60, 40) means (110, 60) to (160, 90). If the limit lies
// wholly outside, the maximum is held at the minimum and the box is empty.
glm::ivec4 Painter::ScissorBox() const {
    Vector2 min = _scissor ? _pixels.Min() + _scissor->Min() : _pixels.Min();
    Vector2 max = _scissor ? _pixels.Min() + _scissor->Max() : _pixels.Max();
    if (_limit) {
        min = glm::max(min, _limit->Min());
        max = glm::max(min, glm::min(max, _limit->Max()));
    }
    return WholePixels(min, max);
}

void Painter::LimitTo(const glm::ivec4& box) const {
    glScissor(box.x, box.y, box.z, box.w);
    Switch(GL_SCISSOR_TEST, box != glm::ivec4(0, 0, _target.Width(), _target.Height()));
}

void Painter::SetViewProjection(const Matrix4& matrix) {
    _values.SetMatrix(ViewProjectionId, matrix);
}

void Painter::SetLimit(const Rect& pixels) {
    _limit = pixels;
    Static<Shared>().DeviceUser = nullptr;
}

void Painter::SetScissor(const std::optional<Rect>& pixels) {
    if (std::exchange(_scissor, pixels) != pixels) Static<Shared>().DeviceUser = nullptr;
}

void Painter::ClearColor(Color color) {
    TakeDevice();
    // The colour is multiplied by its alpha: (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0, 0.5). The
    // clear heeds the scissor but not the viewport, so the device is taken first.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The clear waits for the first draw that tests depth: the screen's cameras clear it for canvases that never do.
void Painter::SetInWorld(bool inWorld) {
    _viewpoint.Atmosphere = inWorld && _camera && _camera->Atmosphere;
}

// The waiting box belongs to the target, so painters on it can share one clear. With 100 by 100
// pixels waiting, 200 by 100 from the same corner just replaces them; a box that overlaps only in
// part has the old one cleared at once, because one box cannot stand for both.
void Painter::ClearDepth() {
    const glm::ivec4 box = ScissorBox();
    std::optional<glm::ivec4>& waiting = _target.DepthToClear;
    if (waiting && Covers(*waiting, box)) return;
    if (waiting && !Covers(box, *waiting)) ClearWaitingDepth();
    waiting = box;
}

void Painter::ClearWaitingDepth() {
    const std::optional<glm::ivec4> box = std::exchange(_target.DepthToClear, std::nullopt);
    if (!box) return;
    TakeDevice();
    // The box may be another painter's, so the scissor moves to it and then back. Depth writing
    // must be on, as glClear obeys the mask left by the last draw; SetUp applies the shader's own
    // afterwards.
    LimitTo(*box);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    LimitTo(ScissorBox());
    ++Statistics().DepthClears;
}

void Painter::SetUp(const Material& material, const PropertyBlock* properties, Texture* picture, unsigned features) {
    // The caller's picture wins over the properties' and that over the material's. A null result
    // is stored too, so that the last draw's texture does not linger.
    if (!picture && properties) picture = properties->GetTexture(MainTextureId);
    if (!picture) picture = material.MainTexture();
    if (picture) picture->Prepare();
    _values.SetTexture(MainTextureId, picture);

    Shader& shader = Need(material.Shader());
    if (shader.State.DepthTest) ClearWaitingDepth();
    TakeDevice();
    const Gl::Program& program = shader.Variant(features | (picture ? Shader::Textured : 0u), material.Keywords);
    if (std::exchange(_lastProgram, &program) != &program) ++Statistics().StateChanges;
    program.Use();
    const PropertyBlock* air = _viewpoint.Atmosphere ? nullptr : &Static<ClearAir>();
    // Particular values come before general ones; the clear air stands ahead of the sky's values
    // and the globals so that its zeros hide theirs.
    const PropertyBlock* blocks[] = {&_values,       properties,         &material,       air,
                                     _viewpoint.Sky, &Shader::Globals(), &shader.Defaults};
    program.Apply(blocks);
    ApplyState(shader.State);
}

void Painter::DrawMesh(Mesh& mesh, const Material& material, const PropertyBlock* properties,
                       std::span<const Gl::InstanceRows> instances, std::span<const Vector4> bones) {
    Gl::MeshBuffers& buffers = mesh.Buffers();
    if (buffers.TriangleCount() == 0) return;
    if (!bones.empty()) _values.SetVectorArray(BonesId, bones);

    const auto drawPass = [&](unsigned pass) {
        SetUp(material, properties, nullptr, pass | (bones.empty() ? 0u : Shader::Skinned));
        // A mirrored transform reverses the winding and the outline pass swaps front and back, so
        // both together cancel out. The first instance decides for all: there must be at least
        // one, and they must be mirrored alike.
        const bool insideOut = Gl::IsMirrored(instances.front()) != (pass == Shader::OutlinePass);
        glFrontFace(insideOut ? GL_CCW : GL_CW);
        buffers.Draw(instances);
        Count(buffers.TriangleCount() * instances.size());
    };
    if (Need(material.Shader()).HasOutlinePass) drawPass(Shader::OutlinePass);
    drawPass(0);
}

void Painter::Draw(const Batch& batch) {
    if (batch.Indices.empty()) return;
    SetUp(batch.Material ? *batch.Material : Material::Plain("Ui"), batch.Properties, batch.Picture, 0);
    auto& stream = Static<Shared>().Stream;
    if (!stream || !stream->IsLive()) stream = std::make_unique<Gl::StreamBuffers>();
    // DrawMesh may have left the other winding.
    glFrontFace(GL_CW);
    stream->Draw(batch.Vertices, batch.Indices);
    Count(batch.Indices.size() / 3);
}

void Painter::Draw(Renderer& renderer) {
    DrawList list(*this, Culling::None);
    renderer.Submit(list);
    list.Draw();
}

Matrix4 Painter::SkyRays() const {
    // Rays through the corners of the view; an orthographic camera gets the sky of an ordinary lens.
    const Matrix4& projection = _viewpoint.Projection;
    // A perspective of 90 degrees has 1 on the projection's diagonal and gives a spread of 1; 60
    // degrees has about 1.73 and gives 0.58.
    const Vector2 spread = projection[2][3] == 0 ? Vector2(0.4f) : 1.0f / Vector2(projection[0][0], projection[1][1]);
    const Matrix4 camera = _viewpoint.ToWorld();
    return Matrix4(camera[0] * spread.x, camera[1] * spread.y, Vector4(0), camera[2]);
}

void Painter::ClearToSky() {
    // Reset first, since each early return must leave DrawSky the whole grid.
    _clearedSkyRows = 0;
    const Shader& sky = Need(Material::Plain("Sky").Shader());
    const PropertyBlock* air = _viewpoint.Atmosphere ? nullptr : &Static<ClearAir>();
    const auto valueOf = [&](PropertyId id) {
        const PropertyBlock* const blocks[] = {air, _viewpoint.Sky, &Shader::Globals(), &sky.Defaults};
        for (const PropertyBlock* block : blocks)
            if (const PropertyBlock::Entry* entry = block ? block->Find(id) : nullptr) return entry->Value;
        return Vector4(0);
    };
    // A grade of the world's colours changes the sky's too, and is left to the shader.
    if (valueOf(GrayoutId).x != 0 || Shader::GlobalKeywords().IsEnabled("UNDERWATER")) return;

    const Matrix4 rays = SkyRays();
    const SkyGrid& grid = Static<SkyGrid>();
    const auto isFlat = [&](uint32_t row) {
        for (uint32_t column = 0; column <= SkyGrid::Columns; ++column) {
            const Vector3 corner = grid.Vertices[row * (SkyGrid::Columns + 1) + column].Position;
            if (!IsBelowSkyGradient(rays * Vector4(corner.x, corner.y, 0, 1))) return false;
        }
        return true;
    };
    // A strip lies between two rows of corners, and both must be flat. If rows 0 to 6 are, six
    // strips count, and DrawSky skips 6 * 4 * 6 = 144 of the 384 indices.
    uint32_t rows = 0;
    while (rows < SkyGrid::Rows && isFlat(rows) && isFlat(rows + 1)) ++rows;
    if (rows == 0) return;
    const Vector4 horizon = valueOf(NearFogColorId);
    // Fills the painter's whole box, not just the flat strips, so it has to happen before anything
    // else is drawn there.
    ClearColor({horizon.r, horizon.g, horizon.b, 1});
    _clearedSkyRows = rows;
}

void Painter::DrawSky() {
    _values.SetMatrix(ClipToDirectionId, SkyRays());
    const SkyGrid& grid = Static<SkyGrid>();
    const auto indices = std::span(grid.Indices).subspan(_clearedSkyRows * SkyGrid::Columns * 6);
    Draw({.Vertices = grid.Vertices, .Indices = indices, .Material = &Material::Plain("Sky")});
}

} // namespace Korvalen::Engine
