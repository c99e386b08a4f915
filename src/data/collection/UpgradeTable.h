#pragma once

#include "engine/core/Error.h"

#include <map>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// Upgrade tracks by the id of the character or yard that has them.
template <class Track>
class UpgradeTable {
public:
    using Tracks = std::vector<Track>;

    /// As it is authored.
    struct Row {
        std::string Id;
        Tracks UpgradeTracks;
    };

    std::vector<Row> UpgradeData;

    /// Takes the authored rows into the table; of two with one id, the later counts.
    void Init() {
        for (const Row& row : UpgradeData) SetUpgradeTracksById(row.Id, row.UpgradeTracks);
    }

    int Count() const { return static_cast<int>(_tracks.size()); }
    bool ContainsId(const std::string& id) const { return _tracks.contains(id); }
    void SetUpgradeTracksById(const std::string& id, Tracks tracks) { _tracks[id] = std::move(tracks); }

    /// Throws for an unknown id.
    const Tracks& GetUpgradeTracksById(const std::string& id) const { return _tracks.at(Known(id)); }
    Tracks& GetUpgradeTracksById(const std::string& id) { return _tracks.at(Known(id)); }

private:
    const std::string& Known(const std::string& id) const {
        if (!ContainsId(id)) throw Engine::OutOfRangeError("There are no upgrade tracks for \"{}\"", id);
        return id;
    }

    std::map<std::string, Tracks> _tracks;
};

} // namespace Korvalen::Brisklane
