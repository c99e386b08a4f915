#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Node.h"

#include <map>

namespace Korvalen::Engine {

class ContentFiles;

/// One file of a content root, read when it is first needed.
class ContentFile {
public:
    /// `owner` is the set of files that this one belongs to, which counts its uses and lets its tree go.
    ContentFile(ContentFiles& owner, std::string file, std::filesystem::path location);
    ContentFile(ContentFiles& owner, std::string file, std::string text);

    const std::string& Extension() const { return _extension; }
    bool IsYaml() const { return _extension == ".yaml"; }
    const SourceFile& Source();
    /// Lets the text go once what it makes is kept elsewhere; `Source` reads it again. A file given as text keeps it.
    void ForgetSource();
    /// Parsed when first asked for, and again after `ForgetYaml`; the text is let go after.
    const Node& Yaml();
    /// Lets the parsed tree go. Nodes taken from it stay valid, since each holds its own part.
    void ForgetYaml() { _yaml.reset(); }
    /// The names of a library's entries; none for any other file.
    const std::vector<std::string>& EntryNames();
    /// None for YAML, and for plain text.
    Importer::Import GetImport() const;

private:
    ContentFiles* _owner;
    SourceFile _source;
    std::string _extension;
    /// Empty for a file given as text.
    std::filesystem::path _location;
    bool _hasText = false;
    std::optional<Node> _yaml;
    std::optional<std::vector<std::string>> _entryNames;
};

/// The files of all content roots by resource path, and the YAML that a path stands for.
class ContentFiles {
public:
    struct Place {
        ContentFile* File = nullptr;
        /// Empty for the file itself.
        std::string Entry;
    };

    ContentFiles();
    /// Its files point back at it.
    ContentFiles(const ContentFiles&) = delete;
    ContentFiles& operator=(const ContentFiles&) = delete;
    static ContentFiles& Instance();

    void AddRoot(const std::filesystem::path& folder);
    /// As a build of that flavour reads the folder: another than the development build leaves out what is only its.
    void AddRoot(const std::filesystem::path& folder, bool developmentBuild);
    void AddFile(std::string file, std::string text);

    /// Without a file when the path leads nowhere.
    Place Locate(std::string_view path);
    std::vector<std::string> List(std::string_view folder);
    std::vector<std::string> FilePaths() const;

    /// The YAML at a path with its parameters filled in, from `arguments` or else their defaults.
    Node Expanded(const Place& place, const Node& arguments = {});
    /// What a node's `from` and `with` name, expanded.
    Node BaseOf(const Node& node);
    /// The node on top of everything it starts from.
    Node Flattened(const Node& node, int depth = 0);
    /// Whether the node or anything it starts from names a `type`. Otherwise it is a template.
    bool IsData(const Node& node, int depth = 0);

    /// The path of the file or library entry in which the node is written.
    std::string OriginOf(const Node& node);
    /// A path as written in content, where "./" stands for the same library or folder.
    std::string Absolute(std::string_view path, const Node& writtenIn);

    /// Stops a chain of `from` that leads in a circle.
    static void CheckDepth(const Node& node, int depth);

    /// How many times a file's parsed tree has been asked for, to tell when loading has gone quiet.
    uint64_t TreeUses() const { return _treeUses; }
    /// Lets every parsed tree go, and says how many bytes of text the trees were parsed from; the next use of a file
    /// parses it again.
    size_t ForgetTrees();

private:
    friend class ContentFile;

    std::map<std::string, ContentFile, std::less<>> _files;
    /// The files that have parsed a tree since it was last let go, so that letting go visits only them and not every
    /// file of the content.
    std::vector<ContentFile*> _parsed;
    size_t _parsedBytes = 0;
    uint64_t _treeUses = 0;
};

} // namespace Korvalen::Engine
