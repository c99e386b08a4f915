#pragma once

#include "data/collection/UpgradeTable.h"
#include "foundation/util/OutsideValues.h"

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Brisklane {

/// The words that tell of a track of an upgrade table given back: what its levels are called, and whose they are.
struct OwnTrackWords {
    std::string_view Levels;
    std::string_view Owner;
};

/// A level passed over takes no place of its track: each level after it would be sold at the next one's price, and
/// the track would end a level short. Each track of a level passed over (`places`, its owner's id and the track's key)
/// that holds fewer levels to sell than the game's own keeps the game's own levels whole, told under `entry(id, key)`;
/// the other tracks keep the server's, and a table read whole keeps its own lengths. `find(tracks, key)` gives the
/// track of a list by its key, or none; `levels(track)` counts what a track sells; `canAdd(tracks, key)` says whether
/// a list that lacks the track may take the game's at its end.
template <class Track, class Key, class Find, class Levels, class CanAdd, class Entry>
void KeepOwnTracksThatLostALevel(UpgradeTable<Track>& tables, const UpgradeTable<Track>& own,
                                 const std::vector<std::pair<std::string, Key>>& places, Find find, Levels levels,
                                 CanAdd canAdd, Entry entry, OwnTrackWords words) {
    for (const auto& [id, key] : places) {
        if (!tables.ContainsId(id) || !own.ContainsId(id)) continue;
        const Track* mine = find(own.GetUpgradeTracksById(id), key);
        if (mine == nullptr) continue;
        auto& tracks = tables.GetUpgradeTracksById(id);
        Track* theirs = find(tracks, key);
        const std::size_t held = theirs != nullptr ? levels(*theirs) : 0;
        if (held >= levels(*mine) || (theirs == nullptr && !canAdd(tracks, key))) continue;
        Outside::Refuse(entry(id, key),
                        Outside::RefusedError("it has {} {} where {} has {}: the game's own {} are kept", held,
                                              words.Levels, words.Owner, levels(*mine), words.Levels));
        if (theirs != nullptr)
            *theirs = *mine;
        else
            tracks.push_back(*mine);
    }
}

} // namespace Korvalen::Brisklane
