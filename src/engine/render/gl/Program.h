#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/gl/Gl.h"

namespace Korvalen::Engine::Gl {

/// One compiled variant of a shader.
class Program {
public:
    struct Uniform {
        PropertyId Id;
        GLint Location = 0;
        GLenum Type = 0;
        GLint Count = 1;
        int TextureUnit = 0;
    };

    /// `source` holds both stages, told apart by the macros VERTEX and FRAGMENT.
    Program(const std::string& name, const std::string& source);

    bool IsLive() const { return _program.IsLive(); }
    GLuint Name() const { return _program; }
    void Use() const { glUseProgram(_program); }
    /// Gives each uniform the value from the first block that has one, or else zero. Blocks may be null.
    void Apply(std::span<const PropertyBlock* const> blocks) const;

private:
    void Attach(const std::string& name, GLenum stage, const std::string& source);
    void DetachShaders();
    void ListUniforms();

    Handle _program{Handle::Kind::Program};
    std::vector<Uniform> _uniforms;
};

} // namespace Korvalen::Engine::Gl
