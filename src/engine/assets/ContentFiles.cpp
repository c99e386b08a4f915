/*
 * Indexes content by resource path, reads and parses it on demand, and resolves `from` and
 * parameters in YAML. Roots and single files fill one map, where a later file replaces an earlier
 * one with the same path. `Locate` finds a place in that map, `Expanded` fills in its parameters,
 * and `Flattened` merges a node over its chain of bases, which `BaseOf` gets through the other
 * two.
 */
#include "engine/assets/ContentFiles.h"

#include "engine/assets/ContentRoots.h"
#include "engine/assets/Parameters.h"
#include "engine/core/Static.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Korvalen::Engine {
namespace {

struct ImporterFunctions {
    Importer::Import Import = nullptr;
    Importer::ListEntries ListEntries = nullptr;
};

std::map<std::string, ImporterFunctions>& Importers() {
    static std::map<std::string, ImporterFunctions> importers;
    return importers;
}

std::string ResourcePathOf(const std::string& file) {
    return std::filesystem::path(file).replace_extension().generic_string();
}

std::string ExtensionOf(const std::string& file) {
    return std::filesystem::path(file).extension().string();
}

/// A library's other top-level keys are defaults for each of its entries.
Node EntryOf(const Node& library, const std::string& name) {
    const Node& entry = library["library"][name];
    const Node defaults = library.Without({"library"});
    // An entry that is no map is wrapped so that it can be merged: `Lamp: 5` becomes `{value: 5}`
    // beside the defaults.
    if (!entry.IsMap()) return defaults.MergedWith(entry.MakeMap({{"value", entry}}));
    return defaults.MergedWith(entry);
}

} // namespace

Importer::Importer(std::string extension, Import import, ListEntries listEntries) {
    Importers()[std::move(extension)] = {import, listEntries};
}

ContentFile::ContentFile(ContentFiles& owner, std::string file, std::filesystem::path location)
    : _owner(&owner), _source{file}, _extension(ExtensionOf(file)), _location(std::move(location)) {}

ContentFile::ContentFile(ContentFiles& owner, std::string file, std::string text)
    : _owner(&owner), _source{file, std::move(text)}, _extension(ExtensionOf(file)), _hasText(true) {}

const SourceFile& ContentFile::Source() {
    if (_hasText) return _source;
    auto text = Files::ReadText(_location, Files::AnySize);
    if (!text) throw ContentError("{}: the file has gone", _source.File);
    _source.Text = *std::move(text);
    _hasText = true;
    return _source;
}

void ContentFile::ForgetSource() {
    // A file added from memory has no location to read its text from again, so it keeps it.
    if (_location.empty()) return;
    // The texts of every file read would otherwise stay for good, beside the assets made from them.
    std::string().swap(_source.Text); // an assignment would keep the room
    _hasText = false;
}

// Each call counts as a use, but only a parse adds to `_parsedBytes` and `_parsed`. The size must
// be added before `ForgetSource` empties the text.
const Node& ContentFile::Yaml() {
    ++_owner->_treeUses;
    if (!_yaml) {
        _yaml = Node::Parse(Source().Text, _source.File);
        _owner->_parsedBytes += _source.Text.size();
        ForgetSource();
        _owner->_parsed.push_back(this);
    }
    return *_yaml;
}

const std::vector<std::string>& ContentFile::EntryNames() {
    if (_entryNames) return *_entryNames;
    std::vector<std::string> names;
    if (IsYaml() && Yaml().Has("library")) {
        for (const auto& entry : Yaml()["library"].Entries()) names.push_back(entry.Key);
    } else if (const auto listEntries = Importers()[_extension].ListEntries) {
        names = listEntries(Source());
    }
    return _entryNames.emplace(std::move(names));
}

Importer::Import ContentFile::GetImport() const {
    return Importers()[_extension].Import;
}

ContentFiles::ContentFiles() {
    for (const auto& root : BuiltInContentRoots()) AddRoot(root);
}

ContentFiles& ContentFiles::Instance() {
    return Static<ContentFiles>();
}

void ContentFiles::AddRoot(const std::filesystem::path& folder) {
    AddRoot(folder, IsDevelopmentBuild());
}

void ContentFiles::AddRoot(const std::filesystem::path& folder, bool developmentBuild) {
    if (!std::filesystem::is_directory(folder)) return;
    // Holds the paths of this root alone: `A.png` beside `A.yaml` is a mistake, as both would be
    // "A", while a match from an earlier root is replaced.
    std::set<std::string> added;
    for (auto it = std::filesystem::recursive_directory_iterator(folder); it != std::filesystem::end(it); ++it) {
        const std::filesystem::directory_entry& item = *it;
        if (item.is_directory() && !IsContentFolderOf(item.path(), developmentBuild)) it.disable_recursion_pending();
        if (!item.is_regular_file() || item.path().filename().string().starts_with('.')) continue;
        const std::string file = item.path().lexically_relative(folder).generic_string();
        const std::string path = ResourcePathOf(file);
        if (!added.insert(path).second) throw ContentError("{}: another file has the path {}", file, path);
        _files.insert_or_assign(path, ContentFile(*this, file, item.path()));
    }
}

void ContentFiles::AddFile(std::string file, std::string text) {
    _files.insert_or_assign(ResourcePathOf(file), ContentFile(*this, file, std::move(text)));
}

size_t ContentFiles::ForgetTrees() {
    for (ContentFile* file : _parsed) file->ForgetYaml();
    _parsed.clear();
    return std::exchange(_parsedBytes, 0);
}

// A file wins over a library entry with the same path. Otherwise the last slash splits it:
// "Models/Street/Lamp" becomes the file "Models/Street" and the entry "Lamp". With no slash, the
// second lookup repeats the first and finds nothing.
ContentFiles::Place ContentFiles::Locate(std::string_view path) {
    if (const auto file = _files.find(path); file != _files.end()) return {&file->second};
    const size_t slash = path.rfind('/');
    const auto library = _files.find(path.substr(0, slash));
    if (library == _files.end()) return {};
    const std::string entry(path.substr(slash + 1));
    return std::ranges::count(library->second.EntryNames(), entry) ? Place{&library->second, entry} : Place{};
}

std::vector<std::string> ContentFiles::List(std::string_view folder) {
    // The slash keeps "UI" from matching "UIKit/Button". The path equal to `folder` passes as
    // well, which is how a single library is listed.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
    std::vector<std::string> paths;
    for (auto& [path, file] : _files) {
        if (path != folder && !path.starts_with(prefix)) continue;
        if (file.EntryNames().empty()) paths.push_back(path);
        for (const std::string& entry : file.EntryNames()) paths.push_back(path + '/' + entry);
    }
    std::ranges::sort(paths);
    paths.erase(std::ranges::unique(paths).begin(), paths.end());
    return paths;
}

std::vector<std::string> ContentFiles::FilePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, file] : _files) paths.push_back(path);
    return paths;
}

Node ContentFiles::Expanded(const Place& place, const Node& arguments) {
    const Node node = place.Entry.empty() ? place.File->Yaml() : EntryOf(place.File->Yaml(), place.Entry);
    const Node declared = node.IsMap() ? node["params"] : Node();
    for (const auto& [name, value] : arguments.Entries()) {
        if (!declared.Has(name)) value.Fail(fmt::format("{} has no parameter \"{}\"", OriginOf(node), name));
    }

    // A default may use the parameters before it.
    Parameters parameters;
    for (const auto& [name, fallback] : declared.Entries())
        parameters[name] = arguments[name] ? arguments[name] : ExpandParameters(fallback, parameters);
    return ExpandParameters(node.Without({"params"}), parameters);
}

// Takes one step only: the result may have a `from` of its own. `abstract` is dropped so that a
// node does not inherit it from its base.
Node ContentFiles::BaseOf(const Node& node) {
    const Node& from = node.At("from");
    const Place place = Locate(Absolute(from.Text(), from));
    if (!place.File || !place.File->IsYaml()) from.Fail(fmt::format("there is no \"{}\" to start from", from.Text()));
    return Expanded(place, node["with"]).Without({"abstract"});
}

// The farthest base comes first: if A starts from B and B from C, the keys of B are merged over C,
// then those of A over both.
Node ContentFiles::Flattened(const Node& node, int depth) {
    if (!node.Has("from")) return node;
    CheckDepth(node, depth);
    return Flattened(BaseOf(node), depth + 1).MergedWith(node.Without({"from", "with"}));
}

// A node may get its `type` from a base; bases are built only when it has none itself.
bool ContentFiles::IsData(const Node& node, int depth) {
    CheckDepth(node, depth);
    return node.Has("type") || (node.Has("from") && IsData(BaseOf(node), depth + 1));
}

// Ends the recursion that a node starting from itself would otherwise keep up forever; more than
// 40 steps count as a circle.
void ContentFiles::CheckDepth(const Node& node, int depth) {
    constexpr int MaxDepth = 40;
    if (depth > MaxDepth) node.Fail("\"from\" leads in a circle");
}

std::string ContentFiles::OriginOf(const Node& node) {
    const std::string path = ResourcePathOf(node.File());
    ContentFile* file = Locate(path).File;
    if (!file || !file->IsYaml() || !file->Yaml().Has("library")) return path;

    const auto entries = file->Yaml()["library"].Entries();
    const Node::Entry* origin = entries.data();
    for (const Node::Entry& entry : entries) {
        if (entry.Value.Line() <= node.Line()) origin = &entry;
    }
    return origin ? path + '/' + origin->Key : path;
}

// Only a leading "./" makes a path relative, to the folder of the place it is written in: "./B" in
// "UI/Dialogs/A" gives "UI/Dialogs/B". In the library entry "Models/Street/Lamp", "./Bench" gives
// "Models/Street/Bench", a neighbour in the same library.
std::string ContentFiles::Absolute(std::string_view path, const Node& writtenIn) {
    if (!path.starts_with("./")) return std::string(path);
    return (std::filesystem::path(OriginOf(writtenIn)).parent_path() / path).lexically_normal().generic_string();
}

} // namespace Korvalen::Engine
