#pragma once

#include <functional>
#include <vector>

namespace Korvalen::Brisklane {

class HomeState;
class HomeUiController;

/// The buttons that the modes and events put on home: each one's join fills its place in home's template and adds
/// here what home does with it on every refresh (whether it shows, and what it shows), in the joins' order.
class HomeButtons {
public:
    using Refresh = std::function<void(HomeState& home, HomeUiController& ui)>;

    void Add(Refresh refresh);
    void RefreshAll(HomeState& home, HomeUiController& ui) const;

private:
    std::vector<Refresh> _buttons;
};

} // namespace Korvalen::Brisklane
