#pragma once

#include <optional>
#include <string>

namespace Korvalen::Engine {

/// The installed fonts as fontconfig lists them, asked for a character that the game's own faces lack. Only fonts with
/// outlines count: the text is drawn from outlines, so a font of coloured pictures alone draws nothing of its letters.
namespace InstalledFonts {

/// A font file, and the face within it.
struct FaceFile {
    std::string File;
    int Index = 0;
};

/// Whether any installed font draws the character: what none has stands as a box wherever it is drawn. Any thread.
bool Draw(char32_t character);
/// The installed font that fontconfig finds for the character, heavy where it has a heavy face, and one of the
/// interface cuts (or any other font) before a taller cut for reading; none where no font has it.
std::optional<FaceFile> Drawing(char32_t character);

} // namespace InstalledFonts

} // namespace Korvalen::Engine
