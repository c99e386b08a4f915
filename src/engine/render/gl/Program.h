#pragma once

#include "engine/io/Files.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/gl/Gl.h"

namespace Korvalen::Engine::Gl {

/// One compiled variant of a shader. Once linked, it is kept in the cache folder in the driver's own binary form, from
/// which a later program of the same source, in this launch or the next, is made without compiling.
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

    /// Where the binary of a program of this source is kept for this device.
    static Files::Path BinaryFile(const std::string& source);
    /// Call once for each frame drawn: once that many frames have gone by without compiling, the driver may let its
    /// compiler's built-in functions go, until the next program that it has to compile.
    static void CountFrameWithoutCompiling();

    bool IsLive() const { return _program.IsLive(); }
    /// Made from a kept binary rather than compiled.
    bool WasLoaded() const { return _loaded; }
    GLuint Name() const { return _program; }
    void Use() const { glUseProgram(_program); }
    /// Gives each uniform the value from the first block that has one, or else zero. Blocks may be null.
    void Apply(std::span<const PropertyBlock* const> blocks) const;

private:
    void Link(const std::string& name, const std::string& source);
    bool LoadBinary(const Files::Path& file);
    void SaveBinary(const Files::Path& file) const;
    void Attach(const std::string& name, GLenum stage, const std::string& source);
    void DetachShaders();
    void ListUniforms();

    Handle _program{Handle::Kind::Program};
    std::vector<Uniform> _uniforms;
    bool _loaded = false;
};

} // namespace Korvalen::Engine::Gl
