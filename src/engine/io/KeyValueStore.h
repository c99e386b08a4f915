#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// A named map of texts that outlives the process. The object is only a handle: two of one name are the same store.
///
/// Reads come from memory. The writes of one frame, to all stores, reach the disk as one transaction at its end, so a
/// kill keeps all of them or none; a `Save` made within the frame joins that commit. Between frames (start-up, a
/// pause from the system, shutdown) a `Save` commits at once. Writing an unchanged value costs nothing. Usable from
/// any thread.
class KeyValueStore {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    explicit KeyValueStore(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool Has(std::string_view key) const;
    std::optional<std::string> Get(std::string_view key) const;
    Entries All() const;

    void Set(std::string_view key, std::string_view value);
    /// Whether the key existed.
    bool Remove(std::string_view key);
    void Clear();

    /// Says that the values of `key`, in any store, are documents from outside that can be fetched again (a hub's
    /// document, a copy of the configuration, a reply): where a full disk leaves room for only some of the waiting
    /// writes, these are the ones that wait, never the player's own. Such a document must hold nothing of the
    /// player's place: what the player earned keeps beside it, as their own, what it belongs to. For the whole
    /// process.
    static void MarkRefetchable(std::string_view key);
    /// Commits the waiting writes of every store, once no step of the game is under way: between frames at once, within
    /// a frame at its end, while a `Step` lives at the end of the last one (or of the frame that it ends in), and
    /// then it gives true. A failure, such as a full disk, is logged and gives false; the writes stay waiting and are
    /// tried again.
    static bool Save();
    /// Commits now, even within a frame or a step: only for a process that ends before its frame does.
    static bool SaveBeforeExit();
    /// Runs `then` on the thread that commits, once the writes that wait now have reached the disk: for telling
    /// someone outside the process of them, as a store is told that a purchase was delivered. A kill before that
    /// commit drops it, and so does the end of the process.
    static void WhenSaved(std::function<void()> then);
    /// Whether the disk refused the last commit, or at launch the database could not be opened for writing, as when
    /// the disk is full. Reads go on, and the waiting writes are kept and tried again every two seconds or so until
    /// the disk takes them all at once. Meanwhile they are set aside in room that the save keeps beside it, which a
    /// full disk still takes, so that a quit or a kill before then keeps them too; only a save that never had room
    /// to set aside, first made on a full disk, loses them.
    static bool CannotSave();
    /// Empties every store but `kept`, and the note of which damaged copy the player was told of, in one commit, with
    /// the writes that wait, so that a kill leaves either all of them as they were or all of them erased; then compacts
    /// the database, so that nothing erased stays in the file. Gives false where the disk refuses the commit, or the
    /// one before it that brings the database the writes set aside for a full disk: nothing is erased then, on the disk
    /// or in memory, and no later commit erases anything; the writes that waited before it still wait.
    static bool EraseAllBut(std::string_view kept);
    /// Why the database at `file` cannot be opened for writing, for a launch to refuse its folder with: none where it
    /// can, and none where only a full disk or damage stands in the way, which the stores meet as they read it (they
    /// wait for room, or set the damaged file aside and tell the player). Opens it and closes it again.
    static std::optional<std::string> WhyUnwritable(const std::filesystem::path& file);
    /// Drops the waiting writes and closes the database, as a kill would. The next use reads it afresh.
    static void Abandon();
    /// Where a damaged database was set aside when it was read, in place of which the stores began empty, and of
    /// which the player has not yet been told (`DamageTold`); none while the database was sound.
    static std::optional<std::string> DamagedCopy();
    /// Whether the database was gone from the folder when it was read, deleted or moved away, where the folder showed
    /// that a save stood there (the room beside it, a side file of its own, any file that holds something), so that
    /// the stores began empty and nothing of the save was kept; never on a first launch. Given at every launch until
    /// `DamageTold`.
    static bool SaveMissing();
    /// Says that the player has been told of the damaged copy, or of the save that was gone: until then, every launch
    /// gives it as `DamagedCopy`, so that a kill before the player read of it, even before the new game's first commit,
    /// does not leave them playing a new game with no word.
    static void DamageTold();
    /// Where something that stood in the place of the room set aside for a full disk, and was no file that the game
    /// may read and write (a folder, a pipe, a link), was set aside when the stores were read; the room was made
    /// afresh, and the save lost nothing. None while the room was sound.
    static std::optional<std::string> DamagedReserve();

    /// One step of the game that saves several times, such as a payment and what it pays for, where it may run
    /// outside a frame: while one lives, `Save` only notes that a commit is due, and the last to end makes it (within
    /// a frame, the frame's end does), so that a kill keeps the whole step or none of it. Steps nest; keep one to a
    /// single call.
    class Step {
    public:
        Step();
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
    };

private:
    std::string _name;
};

} // namespace Korvalen::Engine
