#pragma once

#include "engine/core/Task.h"
#include "foundation/cache/CachedMesh.h"

/// Turns addresses into meshes: each is downloaded once, shared, and kept on disk for a week. Main thread only.
namespace Korvalen::Enterprise::WebMeshManager {

using Downloaded = std::function<void(CachedMesh*)>;
using Failed = std::function<void(CachedMesh*, CachedMesh::DownloadStatus)>;

/// Loads the meshes of earlier launches, one a frame, and deletes those that have expired or do not decode.
/// `actionLimit` is the number of downloads that are looked at in a frame.
Engine::Task<> Init(int actionLimit);
void OnLateUpdate();
/// Stores the list of cached addresses; without this the files are not found again.
void SaveCachedMeshes();

/// Starts the download unless the address is known. For one that is ready, the caller gets a mesh of its own.
std::shared_ptr<CachedMesh> Preload(const std::string& url, Downloaded onDownloaded = {});
/// Asks for the loader's `Url`; true when the loader got its mesh at once.
bool Load(WebMeshLoader& loader, Downloaded onDownloaded = {}, Failed onError = {});
/// The loader no longer waits for its `Url`.
void Remove(const WebMeshLoader& loader);

std::filesystem::path CachePath();

} // namespace Korvalen::Enterprise::WebMeshManager
