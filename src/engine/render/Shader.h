#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/PropertyBlock.h"

#include <map>
#include <memory>

namespace Korvalen::Engine {

namespace Gl {
class Program;
}

/// Draws are ordered by queue; from `Transparent` on they are sorted back to front.
namespace RenderQueues {
constexpr int Background = 1000;
constexpr int Opaque = 2000;
constexpr int Transparent = 2500;
constexpr int Overlay = 4000;
} // namespace RenderQueues

enum class FaceCulling { Back, Front, Off };

/// How a shader's output meets the picture. Output is premultiplied, so alpha 0 with blending adds light.
struct RenderState {
    bool Blend = false;
    bool DepthTest = true;
    bool DepthWrite = true;
    FaceCulling Culling = FaceCulling::Back;

    bool operator==(const RenderState&) const = default;
};

/// A GLSL file of content/Shaders (see docs/content/materials.md), compiled on first use for each set of keywords.
class Shader : public Asset {
public:
    RenderState State;
    int Queue = RenderQueues::Opaque;
    /// The shader follows the world's bend, so culling has to as well.
    bool Bends = true;
    /// The shader places its vertices on the screen itself, so it is never culled.
    bool FillsScreen = false;
    /// The mesh is drawn inside out with the keyword OUTLINE_PASS first.
    bool HasOutlinePass = false;
    PropertyBlock Defaults;

    Shader();
    ~Shader() override;

    /// "World" is content/Shaders/World.glsl.
    static Shader* Find(std::string_view name);
    /// Values and keywords that every shader sees unless its material sets its own.
    static PropertyBlock& Globals();
    static KeywordSet& GlobalKeywords();
    /// Compiles the common variants now, so that none stalls a later frame. Does nothing without a device, or with a
    /// software renderer, which compiles the costly part of a program only when it first draws.
    static void WarmUpAll();

    void Parse(std::string_view source);
    /// What the draw itself needs of a variant, as opposed to the material's keywords.
    enum Feature : unsigned { Textured = 1, Skinned = 2, OutlinePass = 4 };
    Gl::Program& Variant(unsigned features, const KeywordSet& keywords);

private:
    void ApplyDirective(const std::string& line);

    std::string _source;
    std::vector<std::string> _keywords;
    std::map<unsigned, std::shared_ptr<Gl::Program>> _variants;
};

} // namespace Korvalen::Engine
