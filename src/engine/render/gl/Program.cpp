#include "engine/render/gl/Program.h"

#include "engine/core/Error.h"
#include "engine/render/Texture.h"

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

} // namespace

Program::Program(const std::string& name, const std::string& source) {
    Attach(name, GL_VERTEX_SHADER, "#define VERTEX\n#define varying out\n" + source);
    Attach(name, GL_FRAGMENT_SHADER, "#define FRAGMENT\n#define varying in\n" + source);
    glLinkProgram(_program);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        throw Error("Shader {} does not link: {}", name, log);
    }
    DetachShaders();
    ListUniforms();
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
