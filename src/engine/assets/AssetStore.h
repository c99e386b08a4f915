#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/LoadContext.h"

#include <map>

namespace Korvalen::Engine {

class TypeInfo;

/// The inside of `Assets`: what has been loaded, and the checks that its classes ask for.
class AssetStore {
public:
    struct PendingCheck {
        std::function<void()> Run;
        std::string Where;
    };

    ~AssetStore();
    static AssetStore& Instance();

    Object* Load(std::string_view path);
    Node LoadNode(std::string_view path);
    Asset& Keep(std::unique_ptr<Asset> asset, std::string path);
    void Release(const Asset& asset);
    /// Makes the asset that a node describes; its class is the node's `type`, or else `expected`.
    Asset& ReadAsset(const Node& node, const std::type_info& expected, const std::string& path, LoadContext& context);

    /// Filled only while the content check runs.
    std::optional<std::vector<PendingCheck>> Checks;

    /// How many assets the store holds, loaded or made.
    size_t Count() const { return _byId.size(); }

    /// Called once a frame: after a stretch of frames in which nothing has read content, lets go of the parsed trees
    /// of the content files and of `LoadNode`'s results, which a later load reads again.
    void ForgetTreesWhenQuiet();
    /// Frames without a read of content before the trees go.
    static constexpr int QuietFrames = 120;
    /// The text that the trees let go must have been parsed from for the heap to be given back to the system.
    static constexpr size_t TrimAfterBytes = 64 << 10;

private:
    Object* LoadUncached(const std::string& path);

    std::map<std::string, Ref<Object>, std::less<>> _byPath;
    std::map<std::string, Node, std::less<>> _nodes;
    std::map<int, std::unique_ptr<Asset>> _byId;
    uint64_t _treeUsesSeen = 0;
    int _quietFrames = 0;
};

} // namespace Korvalen::Engine
