/*
 * Turns GLSL files into shader assets and compiles their programs on demand. `Parse` splits a file
 * into source text and settings, with includes pulled in at their place. `Variant` puts `#define`
 * lines for features and keywords before that text, and `ProgramFor` shares one program among
 * equal texts. Shaders own their programs; the shared table only watches them through weak
 * pointers.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"

#include <sstream>

namespace Korvalen::Engine {

namespace {

// The order has to match the bits of `Shader::Feature`: bit 0 is TEXTURED, bit 1 SKINNED, bit 2
// OUTLINE_PASS. Keywords take the bits after these.
constexpr const char* FeatureMacros[] = {"TEXTURED", "SKINNED", "OUTLINE_PASS"};
constexpr size_t FeatureCount = std::size(FeatureMacros);

struct GlobalState {
    PropertyBlock Values;
    KeywordSet Keywords;
};

/// Programs by their whole source: shaders that differ only in what the program does not see, such as their defaults
/// or their outline pass, compile it once between them.
struct CompiledPrograms {
    std::map<std::string, std::weak_ptr<Gl::Program>, std::less<>> BySource;
};

std::shared_ptr<Gl::Program> ProgramFor(const std::string& name, std::string source) {
    auto& known = Static<CompiledPrograms>().BySource;
    // Drops the entries of programs that no shader holds any more, so that their sources do not
    // pile up as keys.
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<Gl::Program>& entry = known[source];
    // A new entry locks to null. A program that is no longer live is replaced in the table even
    // while a shader still holds it.
    if (auto program = entry.lock(); program && program->IsLive()) return program;
    auto program = std::make_shared<Gl::Program>(name, source);
    entry = program;
    return program;
}

std::unique_ptr<Asset> ImportShader(const SourceFile& file, std::string_view entry) {
    if (!entry.empty()) return nullptr;
    // Includes are not whole shaders, so they stay plain text, which is the type that `Parse` asks
    // for.
    if (file.File.find("Shaders/Include/") != std::string::npos) {
        auto snippet = std::make_unique<TextAsset>();
        snippet->Text = file.Text;
        return snippet;
    }
    auto shader = std::make_unique<Shader>();
    try {
        shader->Parse(file.Text);
    } catch (const FormatError& error) {
        // `Parse` does not know the file, so its path is added here.
        throw ContentError("{}: {}", file.File, error.what());
    }
    return shader;
}

const Importer glsl(".glsl", &ImportShader);

} // namespace

DESCRIBE(Shader, Asset) {}

Shader::Shader() = default;
Shader::~Shader() = default;

Shader* Shader::Find(std::string_view name) {
    return Assets::Load<Shader>(name.starts_with("Shaders/") ? std::string(name) : fmt::format("Shaders/{}", name));
}

PropertyBlock& Shader::Globals() {
    return Static<GlobalState>().Values;
}

KeywordSet& Shader::GlobalKeywords() {
    return Static<GlobalState>().Keywords;
}

void Shader::WarmUpAll() {
    // A software renderer compiles a program's code for the pixels only when it first draws with it, so a program
    // made beforehand saves no hitch there and only holds memory: a megabyte each, for variants that may never draw.
    if (!Gl::Device::IsOpen() || Gl::Device::IsSoftware()) return;
    for (const std::string& path : Assets::List("Shaders"))
        if (Shader* shader = Assets::Load<Shader>(path)) shader->Variant(0, {});
}

void Shader::Parse(std::string_view source) {
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#include \"")) {
            const size_t start = line.find('"') + 1;
            // Included text goes through the same parsing, so its directives apply to this shader
            // too.
            Parse(Assets::Require<TextAsset>("Shaders/Include/" + line.substr(start, line.rfind('"') - start)).Text);
        } else if (line.starts_with("#pragma ")) {
            ApplyDirective(line);
        } else if (!line.starts_with("//")) {
            // Comments stay out, so that shaders which differ only in them share their programs.
            _source += line + '\n';
        }
    }
}

void Shader::ApplyDirective(const std::string& line) {
    std::istringstream words(line);
    std::string pragma, directive, argument;
    words >> pragma >> directive >> argument;
    if (directive == "queue") {
        std::istringstream(argument) >> Queue;
    } else if (directive == "blend") {
        // A later "depth write" turns depth writing on again, so the order of the directives
        // matters.
        State.Blend = true;
        State.DepthWrite = false;
    } else if (directive == "depth") {
        // "off" neither tests nor writes, "write" does both, and other arguments test without
        // writing.
        State.DepthTest = argument != "off";
        State.DepthWrite = argument == "write";
    } else if (directive == "cull") {
        State.Culling = argument == "off"     ? FaceCulling::Off
                        : argument == "front" ? FaceCulling::Front
                                              : FaceCulling::Back;
    } else if (directive == "unbent") {
        Bends = false;
        // Goes to the very front, so that it also reaches the lines and includes above the
        // directive.
        _source.insert(0, "#define UNBENT\n");
    } else if (directive == "fullscreen") {
        FillsScreen = true;
    } else if (directive == "outline") {
        HasOutlinePass = true;
    } else if (directive == "keyword") {
        _keywords.push_back(argument);
    } else if (directive == "default") {
        // Numbers that are left out stay zero: "default _Alpha 1" gives (1, 0, 0, 0).
        Vector4 value(0);
        words >> value.x >> value.y >> value.z >> value.w;
        Defaults.SetVector(argument, value);
    } else {
        throw FormatError("unknown directive: {}", line);
    }
}

Gl::Program& Shader::Variant(unsigned features, const KeywordSet& keywords) {
    // One bit for each macro: TEXTURED with the shader's second keyword is 1 | 1 << 4, or 17. Only
    // keywords that the shader declares count, so others make no new variant. Three of the key's
    // bits belong to the features.
    unsigned key = features;
    for (size_t i = 0; i < _keywords.size(); ++i)
        if (keywords.IsEnabled(_keywords[i]) || GlobalKeywords().IsEnabled(_keywords[i]))
            key |= 1u << (FeatureCount + i);

    std::shared_ptr<Gl::Program>& program = _variants[key];
    // A program that is no longer live is made again in the same slot.
    if (program && program->IsLive()) return *program;

    std::string macros;
    // Macros follow the order of the bits, so one key gives the same text each time.
    for (size_t i = 0; i < FeatureCount + _keywords.size(); ++i)
        if (key >> i & 1)
            macros += fmt::format("#define {}\n", i < FeatureCount ? FeatureMacros[i] : _keywords[i - FeatureCount]);
    program = ProgramFor(Path, macros + _source);
    return *program;
}

} // namespace Korvalen::Engine
