#pragma once

#include "engine/core/Cast.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Engine {

class Node;

/// Base of data that the asset store owns: one shared, mutable instance per path, alive until shutdown. Loading one
/// loads all that it refers to, so do heavy work (meshes, pictures, sound) on first use instead.
class Asset : public Object {
public:
    /// The last part of the path; for an asset written inside another, its key.
    std::string Name;
    /// The resource path; empty for an asset written inside another or made in code.
    std::string Path;

    /// Called once its fields are read.
    virtual void OnLoaded() {}
};

class AssetStore;

/// Any file that has no importer.
class TextAsset : public Asset {
public:
    std::string Text;

    /// Whether the asset store read it from one of the game's own files, which only the store can say: one made in
    /// code or written inside another is not, whatever its text, and cannot be read as the game's content
    /// (`Json::ReadContent`).
    bool IsGameFile() const { return _isGameFile; }

private:
    friend AssetStore;
    bool _isGameFile = false;
};

/// A field that names an asset without loading it. The content check makes sure that it exists.
struct AssetPath {
    std::string Path;
};

/// The asset store. A path is a file's place below a content root without its extension ("UI/Dialogs/RewardDialog"),
/// or an entry of a library file ("Models/Street/Lamp"). Main thread only.
namespace Assets {

/// The asset or the template's root object; none when the path leads nowhere. A mistake inside throws.
Object* LoadObject(std::string_view path);
bool Exists(std::string_view path);
/// The paths of the files and library entries below a folder, or in one library, sorted.
std::vector<std::string> List(std::string_view folder);

namespace Detail {
/// The object itself, or the first component of a template's root, that passes the test.
Object* LoadMatching(std::string_view path, bool (*matches)(const Object&));
Asset& Keep(std::unique_ptr<Asset> asset, std::string path);
} // namespace Detail

/// `T` is an asset class, `SceneObject` for a template, or a component of a template's root.
/// None when the path leads nowhere or to something else.
template <class T>
T* Load(std::string_view path) {
    const auto matches = [](const Object& object) { return Engine::CastTo<const T>(&object) != nullptr; };
    return Engine::CastTo<T>(Detail::LoadMatching(path, matches));
}

/// For content without which the caller cannot go on.
template <class T>
T& Require(std::string_view path) {
    T* asset = Load<T>(path);
    if (!asset) throw ContentError("Missing content: {}", path);
    return *asset;
}

/// Completes in a later frame.
template <class T>
Task<T*> LoadAsync(std::string path) {
    co_await NextFrame();
    co_return Load<T>(path);
}

/// Makes an asset in code. The store keeps it until `Release`; with a path, `Load` finds it.
template <std::derived_from<Asset> T, class... Args>
T& Create(std::string path = {}, Args&&... arguments) {
    return static_cast<T&>(Detail::Keep(std::make_unique<T>(std::forward<Args>(arguments)...), std::move(path)));
}
/// Frees an asset made by `Create`. Plain pointers to it dangle; `Ref`s turn false.
void Release(Asset* asset);

/// The parsed YAML at a path, with `from` and parameters applied; null when there is none.
Node LoadNode(std::string_view path);

/// Adds a folder of content, whose files hide those of earlier roots.
void AddRoot(const std::filesystem::path& folder);
/// Adds one file from memory; `file` is its path with the extension. For tests.
void AddFile(std::string file, std::string text);

} // namespace Assets

/// A file as an importer sees it.
struct SourceFile {
    /// With the extension, for messages.
    std::string File;
    std::string Text;
};

/// Turns the files of one extension into assets, from its own .cpp: `const Importer svg(".svg", &ImportSprite);`
struct Importer {
    /// `entry` is empty for the file itself. May return none.
    using Import = std::unique_ptr<Asset> (*)(const SourceFile& file, std::string_view entry);
    /// For formats that hold several assets, each addressed as "File/Entry".
    using ListEntries = std::vector<std::string> (*)(const SourceFile& file);

    Importer(std::string extension, Import import, ListEntries listEntries = nullptr);
};

} // namespace Korvalen::Engine
