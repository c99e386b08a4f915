#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/math/Math.h"

#include <map>

namespace Korvalen::Engine {

/// Colour names and what they stand for, as written.
using Palette = std::map<std::string, std::string, std::less<>>;

/// One line of a model, with the lines indented below it.
struct ModelLine {
    struct Option {
        std::string Name;
        std::vector<float> Numbers;
        std::string Word;
    };

    /// A shape, "use", "group" or "joint".
    std::string Command;
    /// The model used, the joint's name or the text shown.
    std::string Subject;
    std::vector<float> Numbers;
    /// "red", "red>gold" for a gradient, "red/white" to take turns among copies.
    std::string Paint;
    Palette Colors;
    std::vector<Option> Options;
    std::vector<ModelLine> Children;
    /// "file:line".
    std::string Where;

    const Option* Find(std::string_view option) const;
    float Number(std::string_view option, float fallback) const;
    [[noreturn]] void Fail(std::string_view message) const;
};

/// A parsed ".models" file (see docs/content/models.md). Each model is an asset at "<file>/<name>".
class ModelLibrary {
public:
    Palette Colors;
    /// Each is a "group" of the model's lines.
    std::map<std::string, ModelLine, std::less<>> Models;
    /// The library whose models this one offers again, in its own colours.
    std::string Base;
    /// The part (`part NAME` on a line) whose shapes alone this library's models hold. Left empty, they hold every
    /// shape that belongs to no part.
    std::string Keeps;

    /// Throws a `ContentError` for a line that cannot be read.
    static ModelLibrary Parse(const SourceFile& file);
};

} // namespace Korvalen::Engine
