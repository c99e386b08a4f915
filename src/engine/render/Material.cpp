/*
 * Fills materials from content nodes and answers for their values, falling back where a material
 * sets nothing of its own. Loading sets the shader first, then sorts the other keys into the
 * queue, the keywords or a property, whose type follows from its name and value. Materials fetched
 * by shader name are shared, while clones hold their own values and keywords.
 */
#include "engine/render/Material.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/render/Texture.h"

namespace Korvalen::Engine {

namespace {

const PropertyId ColorId = "_Color";
const PropertyId MainTextureId = "_MainTex";
const PropertyId PlacementId = "_MainTex_ST";

struct PlainMaterials {
    std::map<std::string, std::unique_ptr<Material>, std::less<>> ByShader;
};

// The name alone decides: "_MainTex" and "_BumpMap" are textures, but "_MainTex_ST" contains "Tex"
// too and holds numbers, so that ending is ruled out first.
bool NamesTexture(std::string_view property) {
    return !property.ends_with("_ST") && (property.find("Tex") != std::string_view::npos || property.ends_with("Map"));
}

void ReadProperty(Material& material, const std::string& name, const Node& value, LoadContext& context) {
    if (NamesTexture(name)) {
        material.SetTexture(name, Read<Texture*>(value, context));
    } else if (value.IsList()) {
        auto numbers = Read<std::vector<float>>(value, context);
        // A shorter list is filled with zeros and a longer one cut: two numbers 2 and 3 become (2,
        // 3, 0, 0).
        numbers.resize(4);
        material.SetVector(name, {numbers[0], numbers[1], numbers[2], numbers[3]});
    } else if (value.TryNumber()) {
        material.SetFloat(name, value.AsFloat());
    } else {
        material.SetColor(name, Read<Color>(value, context));
    }
}

void ReadMaterial(Material& material, const Node& node, LoadContext& context) {
    Shader* shader = Shader::Find(node["Shader"] ? node["Shader"].Text() : "World");
    if (!shader) node["Shader"].Fail("unknown shader");
    material.SetShader(shader);
    for (const auto& [key, value] : node.Entries()) {
        if (key == "Queue") {
            material.SetRenderQueue(value.AsInt());
        } else if (key == "Keywords") {
            for (const std::string& keyword : Read<std::vector<std::string>>(value, context))
                material.Keywords.Enable(keyword);
        } else if (key.find('_') != std::string::npos) {
            ReadProperty(material, key, value, context);
        } else if (key != "Shader" && key != "type") {
            value.Fail("unknown key " + key + "; the names of shader properties have an underscore");
        }
    }
}

} // namespace

DESCRIBE(Material, Asset) {
    type.ReadWith(&ReadMaterial);
}

// Made at the first request for a name and shared by the later ones, so a value set on it shows
// wherever it is used. A missing shader throws before anything is stored.
Material& Material::Plain(std::string_view shaderName) {
    auto& materials = Static<PlainMaterials>().ByShader;
    if (const auto known = materials.find(shaderName); known != materials.end()) return *known->second;
    Engine::Shader* shader = Engine::Shader::Find(shaderName);
    if (!shader) throw ContentError("Missing shader: {}", shaderName);
    return *materials.emplace(shaderName, std::make_unique<Material>(shader)).first->second;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(_shader);
    static_cast<PropertyBlock&>(*copy) = *this;
    copy->Name = Name;
    copy->Keywords = Keywords;
    // Copied as set or unset, so a clone without a queue of its own still follows its shader.
    copy->_queue = _queue;
    return copy;
}

void Material::SetShader(Engine::Shader* shader) {
    _shader = shader;
    _defaults = shader ? &shader->Defaults : nullptr;
}

int Material::RenderQueue() const {
    return _queue.value_or(_shader ? _shader->Queue : RenderQueues::Opaque);
}

Color Material::MainColor() const {
    return HasProperty(ColorId) ? GetColor(ColorId) : Color::White;
}

void Material::SetMainColor(const Color& color) {
    SetColor(ColorId, color);
}

Texture* Material::MainTexture() const {
    return GetTexture(MainTextureId);
}

void Material::SetMainTexture(Texture* texture) {
    SetTexture(MainTextureId, texture);
}

Vector2 Material::MainTextureOffset() const {
    const Vector4 placement = GetVector(PlacementId);
    return {placement.z, placement.w};
}

// One vector holds both, scale in x and y and offset in z and w, so each setter writes the other
// half back. Without a placement the scale reads as 1: offset (0.5, 0) stores (1, 1, 0.5, 0).
void Material::SetMainTextureOffset(Vector2 offset) {
    SetVector(PlacementId, Vector4(MainTextureScale(), offset));
}

Vector2 Material::MainTextureScale() const {
    return HasProperty(PlacementId) ? Vector2(GetVector(PlacementId)) : Vector2(1);
}

void Material::SetMainTextureScale(Vector2 scale) {
    SetVector(PlacementId, Vector4(scale, MainTextureOffset()));
}

} // namespace Korvalen::Engine
