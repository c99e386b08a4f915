#pragma once

#include "engine/render/mesh/MeshRenderer.h"
#include "foundation/cache/WebMeshManager.h"

namespace Korvalen::Enterprise {

/// Shows the mesh at an address, or at a resource path, in a renderer.
class WebMeshLoader : public Engine::Component {
public:
    std::string Url;
    Ref<Engine::MeshRenderer> MeshFilter;
    /// Shown while there is nothing else.
    Engine::Mesh* DefaultMesh = nullptr;

    /// With `onDownloaded`, showing a mesh that had to be downloaded is left to the caller.
    void Load(const std::string& url, WebMeshManager::Downloaded onDownloaded = {},
              WebMeshManager::Failed onError = {});
    /// Asks for `Url`; true when its mesh is shown at once.
    bool LoadObject(WebMeshManager::Downloaded onDownloaded, WebMeshManager::Failed onError);

    void SetMesh(Engine::Mesh* mesh);
    void SetDefaultMesh();
};

/// For events in content: gives a mesh to the renderer on its object.
class CachedMeshModuleHelper : public Engine::Component {
public:
    void SetMesh(Engine::Mesh* mesh);
};

/// For events in content: colours the material of the renderer on its object.
class MeshColorModuleHelper : public Engine::Component {
public:
    void SetColor(const Color& color);
};

} // namespace Korvalen::Enterprise
