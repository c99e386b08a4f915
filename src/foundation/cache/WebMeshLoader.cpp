/*
 * Shows a mesh from an engine asset or a web download, depending on the form of the address. For a
 * web address, Load records Url and goes through LoadObject to WebMeshManager, which reads that
 * field and hands a mesh it already has to SetMesh.
 */
#include "foundation/cache/WebMeshLoader.h"

#include "engine/assets/Describe.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Enterprise {
namespace {

constexpr std::string_view WebUrlProof = "://";

} // namespace

DESCRIBE(WebMeshLoader, Engine::Component) {
    FIELD(Url);
    REQUIRED(MeshFilter);
    FIELD(DefaultMesh);
}

DESCRIBE(CachedMeshModuleHelper, Engine::Component) {
    METHOD(SetMesh);
}

DESCRIBE(MeshColorModuleHelper, Engine::Component) {}

void WebMeshLoader::Load(const std::string& url, WebMeshManager::Downloaded onDownloaded,
                         WebMeshManager::Failed onError) {
    // The manager finds the entry by the loader's current Url, so this must run before Url
    // changes.
    WebMeshManager::Remove(*this);
    // A path such as "models/rock" is loaded here, and neither callback is used. An empty address
    // goes on to LoadObject, which refuses it, so the default mesh is shown.
    if (!url.empty() && url.find(WebUrlProof) == url.npos) {
        auto* local = Engine::Assets::Load<Engine::Mesh>(url);
        return SetMesh(local ? local : DefaultMesh);
    }

    Url = url;
    if (!LoadObject(std::move(onDownloaded), std::move(onError))) SetDefaultMesh();
}

bool WebMeshLoader::LoadObject(WebMeshManager::Downloaded onDownloaded, WebMeshManager::Failed onError) {
    return !Url.empty() && WebMeshManager::Load(*this, std::move(onDownloaded), std::move(onError));
}

void WebMeshLoader::SetMesh(Engine::Mesh* mesh) {
    if (MeshFilter) MeshFilter->SetMesh(mesh);
}

void WebMeshLoader::SetDefaultMesh() {
    // Without a default, the renderer keeps the mesh it has.
    if (DefaultMesh) SetMesh(DefaultMesh);
}

void CachedMeshModuleHelper::SetMesh(Engine::Mesh* mesh) {
    if (const auto renderer = GetComponent<Engine::MeshRenderer>()) renderer->SetMesh(mesh);
}

void MeshColorModuleHelper::SetColor(const Color& color) {
    if (const auto renderer = GetComponent<Engine::MeshRenderer>()) renderer->Material().SetMainColor(color);
}

} // namespace Korvalen::Enterprise
