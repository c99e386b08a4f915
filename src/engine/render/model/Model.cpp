#include "engine/render/model/Model.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"

#include <array>

namespace Korvalen::Engine {

namespace {

/// The copies for ever smaller views. The draw list takes each once the roundest part looks smaller than a fixed
/// share of the view times the copy's `Share`. Each keeps that share of the sides of round parts, or half in the far
/// ones; and its tolerance is this share of the roundest part's radius over its `Share`, so that each smaller part
/// keeps only the faces that hold it within the same small share of the view of its round, about a pixel and a half
/// of a phone's 960, wherever the copy is first drawn.
constexpr float FarTolerance = 0.02f;
constexpr ModelDetail Copy(float share) {
    return {share, std::max(share, 0.5f), FarTolerance / share};
}
constexpr std::array Copies{Copy(0.75f), Copy(0.5f), Copy(0.25f), Copy(0.125f), Copy(0.0625f)};
/// Of the triangles that a copy must keep at most beside the finer one that it stands in for, to be kept itself: more
/// for the far ones, whose finer copies are small already.
constexpr float WorthwhileShare = 0.75f;
constexpr float WorthwhileFarShare = 0.85f;

struct ParsedFiles {
    std::map<std::string, std::shared_ptr<const ModelLibrary>> ByFile;
};

void InheritColors(ModelLibrary& library) {
    const std::vector<std::string> inherited = Assets::List(library.Base);
    if (const Model* model = inherited.empty() ? nullptr : Assets::Load<Model>(inherited.front()))
        library.Colors.insert(model->Library().Colors.begin(), model->Library().Colors.end());
}

std::shared_ptr<const ModelLibrary> LibraryOf(const SourceFile& file) {
    auto& library = Static<ParsedFiles>().ByFile[file.File];
    if (library) return library;
    const auto parsed = std::make_shared<ModelLibrary>(ModelLibrary::Parse(file));
    library = parsed;
    if (!parsed->Base.empty()) InheritColors(*parsed);
    return library;
}

std::vector<std::string> ListModels(const SourceFile& file) {
    const auto library = LibraryOf(file);
    std::vector<std::string> names;
    for (const auto& [name, model] : library->Models) names.push_back(name);
    if (library->Base.empty()) return names;
    for (const std::string& path : Assets::List(library->Base)) {
        std::string name = path.substr(path.rfind('/') + 1);
        if (path != library->Base && !library->Models.contains(name)) names.push_back(std::move(name));
    }
    return names;
}

std::unique_ptr<Asset> ImportModel(const SourceFile& file, std::string_view entry) {
    const auto library = LibraryOf(file);
    const bool isInherited =
        !entry.empty() && !library->Base.empty() && Assets::Exists(fmt::format("{}/{}", library->Base, entry));
    if (!library->Models.contains(entry) && !isInherited) return nullptr;
    return std::make_unique<Model>(library, std::string(entry));
}

const Importer models(".models", &ImportModel, &ListModels);

} // namespace

DESCRIBE(Mesh, Asset) {}

DESCRIBE(Model, Mesh) {
    type.Check([](const Model& model) { model.Data(); });
}

Model::Model(std::shared_ptr<const ModelLibrary> library, std::string name, ModelDetail detail)
    : _library(std::move(library)), _entry(std::move(name)), _detail(detail) {
    BuildLater([this] {
        MeshData data = BuildModel(*_library, _entry, _detail.Coarseness, _detail.Tolerance, &_roundestPart);
        _roundestKnown = true;
        return data;
    });
}

Model::~Model() = default;

float Model::SimplifiedRadius() const {
    // Known from the first build on, whether or not the arrays are still here.
    if (!_roundestKnown) Data();
    return _roundestPart;
}

float Model::CoarserShareAtMost() const {
    if (_coarserTried) return _coarser ? _coarser->SideShare() : 0;
    return Copies.front().Share;
}

Mesh* Model::Coarser() {
    if (std::exchange(_coarserTried, true)) return _coarser;
    Model* finer = this;
    const float radius = SimplifiedRadius();
    for (ModelDetail detail : Copies) {
        detail.Tolerance *= radius;
        auto copy = std::make_unique<Model>(_library, _entry, detail);
        // Bones are matched by index, so a skinned copy must name the same ones in the same order.
        const float worthwhile = detail.Share < 0.5f ? WorthwhileFarShare : WorthwhileShare;
        const bool savesEnough =
            static_cast<float>(copy->TriangleCount()) <= static_cast<float>(finer->TriangleCount()) * worthwhile;
        if (!savesEnough || copy->BoneNames() != finer->BoneNames()) continue;
        copy->Name = Name;
        copy->InstanceSlots = InstanceSlots;
        copy->IsStandIn = true;
        copy->_coarserTried = true;
        finer->_coarser = copy.get();
        // Each copy was built to be compared with the next: only the coarsest, which a model far ahead shows first,
        // is likely to be drawn soon. The others are built again if they ever are.
        if (finer != this) finer->LetArraysGo();
        finer = copy.get();
        _copies.push_back(std::move(copy));
    }
    return _coarser;
}

} // namespace Korvalen::Engine
