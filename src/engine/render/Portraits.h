#pragma once

#include "engine/core/math/Math.h"
#include "engine/render/Texture.h"

namespace Korvalen::Engine {

class Mesh;
class SceneObject;

/// How a subject is framed.
struct PortraitView {
    /// Degrees around the subject: 0 looks at its +z side (a character's face), 180 at its back.
    float Yaw = 25;
    /// Degrees above the horizontal.
    float Pitch = 12;
    /// 1 fits the whole subject.
    float Zoom = 1;
    /// The height looked at, from 0 (feet) to 1 (top).
    float Focus = 0.5f;
    Color Background{0, 0, 0, 0};
};

/// Pictures of models and templates, alone and in daylight.
namespace Portraits {

void Draw(Mesh& model, const PortraitView& view, RenderTexture& target);
/// Draws the meshes of an object or a template as they stand; none of its components is woken.
/// `frame` is the box to fit in place of the subject's own.
void Draw(SceneObject& subject, const PortraitView& view, RenderTexture& target, const Bounds* frame = nullptr);
Bounds Measure(SceneObject& subject);

} // namespace Portraits

/// A texture that shows a model or a template, drawn once when it is first seen.
class Portrait : public RenderTexture {
public:
    Mesh* Model = nullptr;
    Ref<SceneObject> Template;
    PortraitView View;

    /// The shared portrait of the model or template at a content path. A suffix picks the view:
    /// "Characters/Orrin?zoom=1.8,focus=0.75,yaw=20,pitch=5,size=256".
    static Portrait& Of(std::string_view path);

    void Prepare() override;

private:
    /// The device on which it was drawn.
    unsigned _generation = 0;
};

} // namespace Korvalen::Engine
