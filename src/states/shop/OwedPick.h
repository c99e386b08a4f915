#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Brisklane {

class CurrencyManager;

/// A pick that was paid for and has not paid its prize yet, such as a wheel's spin or lucky cards, kept among the
/// preferences so that a game closed before the prize offers the pick again at home. Each write saves at once, which
/// within a frame joins that frame's one commit, beside the payment or the prize that it stands for.
class OwedPick {
public:
    explicit OwedPick(std::string key) : _key(std::move(key)) {}

    /// A stored value that is no flag reads as owed, since only an owed pick is kept.
    bool IsOwed() const;
    void Set(bool owed) const;

private:
    // Held whole, the copy's made at the first reading, so that home's check in every frame makes no string.
    std::string _key;
    mutable std::string _copyKey;
};

/// An owed pick that could not pay, since nothing that it could give would land whole, and that the player left: home
/// does not offer it again until some balance has more room than it had then, so that the player can go and spend
/// rather than meet the pick again at once. Kept for the launch alone: the next launch offers the pick as ever.
class AwaitedRoom {
public:
    void Await(const CurrencyManager& currencies);
    void Clear() { _rooms.clear(); }
    /// Whether the pick still waits: no balance has gained room since `Await`.
    bool Waits(const CurrencyManager& currencies) const;

private:
    static std::vector<int> RoomsOf(const CurrencyManager& currencies);

    std::vector<int> _rooms;
};

} // namespace Korvalen::Brisklane
