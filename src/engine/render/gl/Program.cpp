#include "engine/render/gl/Program.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/math/Hash128.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

#include <cstring>

namespace Korvalen::Engine::Gl {

namespace {

const PropertyBlock::Entry& FindValue(PropertyId id, std::span<const PropertyBlock* const> blocks) {
    static const PropertyBlock::Entry unset;
    for (const PropertyBlock* block : blocks)
        if (const PropertyBlock::Entry* entry = block ? block->Find(id) : nullptr) return *entry;
    return unset;
}

void SetUniform(const Program::Uniform& uniform, const PropertyBlock::Entry& entry) {
    const float* values = entry.Array.empty() ? &entry.Value.x : &entry.Array.front().x;
    const int count = std::clamp(static_cast<int>(entry.Array.size()), 1, uniform.Count);
    switch (uniform.Type) {
    case GL_FLOAT: glUniform1fv(uniform.Location, 1, values); break;
    case GL_FLOAT_VEC2: glUniform2fv(uniform.Location, 1, values); break;
    case GL_FLOAT_VEC3: glUniform3fv(uniform.Location, 1, values); break;
    case GL_FLOAT_VEC4: glUniform4fv(uniform.Location, count, values); break;
    case GL_FLOAT_MAT4:
        if (entry.Array.size() >= 4) glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, values);
        break;
    case GL_SAMPLER_2D: (entry.Picture ? *entry.Picture : Texture::White()).Bind(uniform.TextureUnit); break;
    default: break;
    }
}

/// About two seconds: the programs that a new screen or world needs come within a few frames of each other, and compile
/// with the functions built once between them.
constexpr int FramesBeforeReleasingCompiler = 120;

/// Whether the driver holds its compiler's built-in functions, and how long it has not used them.
struct CompilerUse {
    bool IsHeld = false;
    int IdleFrames = 0;
};

CompilerUse& Compiler() {
    return Static<CompilerUse>();
}

/// A disk that refuses one binary, as a full one does, refuses the next too: it is told of once.
struct BinaryFailures {
    bool IsTold = false;
};

bool CanKeepBinaries() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

std::string DeviceText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

} // namespace

Files::Path Program::BinaryFile(const std::string& source) {
    // A binary is only good for the driver that wrote it; another one's, or a damaged file, fails to load and is
    // compiled afresh.
    const Hash128 key = Hash128::Compute(DeviceText(GL_RENDERER) + '\n' + DeviceText(GL_VERSION) + '\n' + source);
    return Files::CacheFolder() / "Programs" / (key.ToString() + ".bin");
}

Program::Program(const std::string& name, const std::string& source) {
    const bool keepsBinaries = CanKeepBinaries();
    const Files::Path file = keepsBinaries ? BinaryFile(source) : Files::Path();
    if (!keepsBinaries || !LoadBinary(file)) Link(name, source);
    DetachShaders();
    ListUniforms();
    if (keepsBinaries && !_loaded) SaveBinary(file);
}

void Program::CountFrameWithoutCompiling() {
    CompilerUse& compiler = Compiler();
    if (!compiler.IsHeld || ++compiler.IdleFrames < FramesBeforeReleasingCompiler) return;
    // Megabytes that a launch which meets no new program never needs again: building them anew takes a few
    // milliseconds.
    glReleaseShaderCompiler();
    compiler = {};
}

void Program::Link(const std::string& name, const std::string& source) {
    Compiler() = {.IsHeld = true};
    Attach(name, GL_VERTEX_SHADER, "#define VERTEX\n#define varying out\n" + source);
    Attach(name, GL_FRAGMENT_SHADER, "#define FRAGMENT\n#define varying in\n" + source);
    glProgramParameteri(_program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(_program);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        throw Error("Shader {} does not link: {}", name, log);
    }
}

bool Program::LoadBinary(const Files::Path& file) {
    // A driver that compiles even one shader builds its whole library of built-in functions and keeps it for as long
    // as the device lives: megabytes that a program read back from its binary never asks for.
    std::optional<Bytes> bytes;
    try {
        bytes = Files::ReadBytes(file, Files::AnySize);
    } catch (const IoError& error) {
        if (!std::exchange(Static<BinaryFailures>().IsTold, true)) Log::Warning(error.what());
    }
    GLenum format = 0;
    if (!bytes || bytes->size() <= sizeof format) return false;
    std::memcpy(&format, bytes->data(), sizeof format);
    glProgramBinary(_program, format, bytes->data() + sizeof format,
                    static_cast<GLsizei>(bytes->size() - sizeof format));
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    while (glGetError() != GL_NO_ERROR) {
    }
    _loaded = linked != 0;
    return _loaded;
}

void Program::SaveBinary(const Files::Path& file) const {
    GLint length = 0;
    glGetProgramiv(_program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    Bytes bytes(sizeof(GLenum) + static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(_program, length, &written, &format, bytes.data() + sizeof format);
    if (written <= 0) return;
    std::memcpy(bytes.data(), &format, sizeof format);
    bytes.resize(sizeof format + static_cast<size_t>(written));
    try {
        Files::WriteBytes(file, bytes);
    } catch (const IoError& error) {
        if (!std::exchange(Static<BinaryFailures>().IsTold, true)) Log::Warning(error.what());
    }
}

void Program::Attach(const std::string& name, GLenum stage, const std::string& source) {
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(_program, shader);
    glDeleteShader(shader);
    if (!compiled) throw Error("Shader {} does not compile: {}", name, log);
}

void Program::DetachShaders() {
    // A linked program needs its stages no more; while they stay attached, the driver keeps what it compiled of each.
    GLuint shaders[2] = {};
    GLsizei count = 0;
    glGetAttachedShaders(_program, static_cast<GLsizei>(std::size(shaders)), &count, shaders);
    for (GLsizei i = 0; i < count; ++i) glDetachShader(_program, shaders[i]);
}

void Program::ListUniforms() {
    Use();
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        Uniform uniform;
        char buffer[128] = {};
        glGetActiveUniform(_program, i, sizeof buffer, nullptr, &uniform.Count, &uniform.Type, buffer);
        const std::string_view name = buffer;
        uniform.Id = name.substr(0, name.find('['));
        uniform.Location = glGetUniformLocation(_program, buffer);
        if (uniform.Type == GL_SAMPLER_2D) {
            uniform.TextureUnit = nextUnit++;
            glUniform1i(uniform.Location, uniform.TextureUnit);
        }
        _uniforms.push_back(uniform);
    }
}

void Program::Apply(std::span<const PropertyBlock* const> blocks) const {
    for (const Uniform& uniform : _uniforms) SetUniform(uniform, FindValue(uniform.Id, blocks));
}

} // namespace Korvalen::Engine::Gl
