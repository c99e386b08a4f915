#include "engine/assets/Assets.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/Describe.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Cast.h"
#include "engine/core/Loop.h"
#include "engine/core/Memory.h"
#include "engine/core/Static.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {
namespace {

/// `type: Table` marks free-form YAML that its user reads with `LoadNode`.
class Table : public Asset {};

DESCRIBE(Table, Asset) {
    type.ReadWith([](Table&, const Node&, LoadContext&) {});
}

std::unique_ptr<Asset> Import(const ContentFiles::Place& place) {
    std::unique_ptr<Asset> asset;
    if (const Importer::Import import = place.File->GetImport()) {
        asset = import(place.File->Source(), place.Entry);
    } else {
        auto text = std::make_unique<TextAsset>();
        text->Text = place.File->Source().Text;
        asset = std::move(text);
    }
    // A library's text serves its other entries too.
    if (place.Entry.empty()) place.File->ForgetSource();
    return asset;
}

// A screen, a run or a world reads its content while it loads and keeps what it makes of it; the trees parsed on the
// way would otherwise stay beside those assets for good.
const FrameStep forgetTrees(Phase::Destruction, [] { AssetStore::Instance().ForgetTreesWhenQuiet(); }, 3);

} // namespace

DESCRIBE(Asset) {}

DESCRIBE(TextAsset, Asset) {
    FIELD(Text);
}

AssetStore::~AssetStore() {
    // One by one and oldest first, since an asset's destructor may release others that it made.
    while (!_byId.empty()) _byId.extract(_byId.begin());
}

AssetStore& AssetStore::Instance() {
    return Static<AssetStore>();
}

Object* AssetStore::Load(std::string_view path) {
    if (const auto cached = _byPath.find(path); cached != _byPath.end() && cached->second) return cached->second.Get();
    try {
        return LoadUncached(std::string(path));
    } catch (...) {
        // What is half read must not be handed out later.
        _byPath.erase(std::string(path));
        throw;
    }
}

Object* AssetStore::LoadUncached(const std::string& path) {
    ContentFiles& files = ContentFiles::Instance();
    const ContentFiles::Place place = files.Locate(path);
    if (!place.File) return nullptr;

    if (!place.File->IsYaml()) {
        std::unique_ptr<Asset> imported = Import(place);
        if (!imported) return nullptr;
        if (auto* text = CastTo<TextAsset>(imported.get())) text->_isGameFile = true;
        Asset& asset = Keep(std::move(imported), path);
        asset.OnLoaded();
        return &asset;
    }

    if (place.Entry.empty() && !place.File->EntryNames().empty()) return nullptr;
    const Node node = files.Expanded(place);
    if (node.Has("abstract")) return nullptr;
    if (!files.IsData(node)) return &BuildTemplate(node, path, [&](SceneObject& root) { _byPath[path] = &root; });
    LoadContext context;
    return &ReadAsset(node, typeid(Asset), path, context);
}

Asset& AssetStore::ReadAsset(const Node& written, const std::type_info& expected, const std::string& path,
                             LoadContext& context) {
    const Node node = ContentFiles::Instance().Flattened(written);
    const TypeInfo& type = Detail::TypeOfNode(node, expected);
    if (!type.CreateObject || !type.IsA(typeid(Asset)))
        node.Fail(fmt::format("{} is no asset that can be created", type.Name));

    Asset& asset = Keep(std::unique_ptr<Asset>(static_cast<Asset*>(type.CreateObject().release())), path);
    if (path.empty()) asset.Name = context.Key;
    const Node fields = node.Without({"type"});
    const bool isBareValue = fields.Has("value") && fields.Entries().size() == 1;
    type.Read(dynamic_cast<void*>(&asset), isBareValue ? fields["value"] : fields, context);
    asset.OnLoaded();
    return asset;
}

Node AssetStore::LoadNode(std::string_view path) {
    if (const auto cached = _nodes.find(path); cached != _nodes.end()) return cached->second;
    ContentFiles& files = ContentFiles::Instance();
    const ContentFiles::Place place = files.Locate(path);
    if (!place.File || !place.File->IsYaml()) return {};
    return _nodes[std::string(path)] = files.Flattened(files.Expanded(place)).Without({"type", "abstract"});
}

void AssetStore::ForgetTreesWhenQuiet() {
    ContentFiles& files = ContentFiles::Instance();
    if (files.TreeUses() != _treeUsesSeen) {
        _treeUsesSeen = files.TreeUses();
        _quietFrames = 0;
        return;
    }
    if (++_quietFrames != QuietFrames) return;
    const size_t parsedBytes = files.ForgetTrees();
    _nodes.clear();
    // A file or two parsed again since, such as the named colours that the first drawing of a model reads, left too
    // little to give back for the pause that giving it back costs: the allocator is locked while it trims, and the
    // frame that allocates meanwhile waits for it.
    if (parsedBytes >= TrimAfterBytes) ReturnFreeMemory();
}

Asset& AssetStore::Keep(std::unique_ptr<Asset> asset, std::string path) {
    Asset& kept = *asset;
    _byId.emplace(kept.InstanceId(), std::move(asset));
    if (path.empty()) return kept;
    kept.Name = path.substr(path.rfind('/') + 1);
    kept.Path = path;
    _byPath[std::move(path)] = &kept;
    return kept;
}

void AssetStore::Release(const Asset& asset) {
    _byId.extract(asset.InstanceId());
}

namespace Assets {

Object* LoadObject(std::string_view path) {
    return AssetStore::Instance().Load(path);
}

bool Exists(std::string_view path) {
    return ContentFiles::Instance().Locate(path).File || LoadObject(path);
}

std::vector<std::string> List(std::string_view folder) {
    return ContentFiles::Instance().List(folder);
}

Object* Detail::LoadMatching(std::string_view path, bool (*matches)(const Object&)) {
    Object* object = LoadObject(path);
    if (!object || matches(*object)) return object;
    if (const auto* root = Engine::CastTo<const SceneObject>(object)) {
        for (const auto& component : root->Components()) {
            if (matches(*component)) return component.get();
        }
    }
    return nullptr;
}

Asset& Detail::Keep(std::unique_ptr<Asset> asset, std::string path) {
    return AssetStore::Instance().Keep(std::move(asset), std::move(path));
}

void Release(Asset* asset) {
    if (asset) AssetStore::Instance().Release(*asset);
}

Node LoadNode(std::string_view path) {
    return AssetStore::Instance().LoadNode(path);
}

void AddRoot(const std::filesystem::path& folder) {
    ContentFiles::Instance().AddRoot(folder);
}

void AddFile(std::string file, std::string text) {
    ContentFiles::Instance().AddFile(std::move(file), std::move(text));
}

} // namespace Assets
} // namespace Korvalen::Engine
