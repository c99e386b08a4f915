#pragma once

#include <string>
#include <utility>

namespace Korvalen::Brisklane {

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

} // namespace Korvalen::Brisklane
