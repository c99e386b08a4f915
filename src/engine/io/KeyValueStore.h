#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// A named map of texts that outlives the process. The object is only a handle: two of one name are the same store.
///
/// Reads come from memory. The writes of one frame, to all stores, reach the disk as one transaction at its end, so a
/// kill keeps all of them or none. Writing an unchanged value costs nothing. Usable from any thread.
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

    /// Commits the waiting writes of every store now. A failure, such as a full disk, is logged and gives false; the
    /// writes stay waiting and are tried again. While a `Step` lives, the commit waits for its end.
    static bool Save();
    /// Whether the disk refused the last commit, or at launch the database could not be opened for writing, as when
    /// the disk is full. Reads go on, and the waiting writes are kept and tried again every two seconds or so until
    /// the disk takes them all at once; only a kill before then loses them.
    static bool CannotSave();
    /// Drops the waiting writes and closes the database, as a kill would. The next use reads it afresh.
    static void Abandon();
    /// Where a damaged database was set aside when it was read, in place of which the stores began empty; none while
    /// the database was sound.
    static std::optional<std::string> DamagedCopy();

    /// One step of the game that saves several times, such as a payment and what it pays for: while one lives, `Save`
    /// only notes that a commit is due, and the last to end makes it, so that a kill keeps the whole step or none of
    /// it. Steps nest; keep one to a single call.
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
