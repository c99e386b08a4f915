#pragma once

#include "engine/core/Error.h"

#include <string>

namespace Korvalen::Desktop {

/// Why the data folder cannot be used, and what the player can do about it.
struct DataFolderRefused : Engine::IoError {
    /// The one way out that keeps the save.
    enum class Way {
        /// Something that holds nothing of the save stands in the way: move it out of the folder, keeping it.
        MoveAside,
        /// A link stands in the place of a file that may hold the save: put the file that it leads to in its place.
        PutInPlace,
        /// The game may not read or write what may hold the save: let it, and leave the file where it is.
        LetWrite,
        /// Another launch plays from it: close that one.
        CloseOther,
    };

    DataFolderRefused(Way way, std::string folder, std::string why);

    /// The same words with the folder on a line of its own, for a notice as narrow as a phone: a long path then comes
    /// apart at its slashes, and leaves neither the words before it nor those after it alone on a line.
    std::string OnLines() const;

    Way WayOut;
    std::string Folder;
    /// What stands in the way, in the words that follow "cannot be used:".
    std::string Why;
};

/// Makes sure that the data folder can hold a save, and that no other launch is using it: one writer per folder. What
/// stands in the place of a file beside the save that holds nothing of it is set aside, as a damaged save is. Then
/// removes the drafts of files that earlier launches were killed while writing.
/// Throws DataFolderRefused, naming the folder and why, when it cannot be used. The claim lasts as long as the
/// process; the system lets go of it when the process ends, however it ends. Calling it again for the same folder
/// does nothing.
void ClaimDataFolder();

} // namespace Korvalen::Desktop
