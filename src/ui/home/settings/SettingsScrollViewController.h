#pragma once

#include "ui/toolkit/lists/ScrollViewController.h"

namespace Korvalen::Brisklane {

/// The list of the settings screens, whose rows pop in one after another.
class SettingsScrollViewController : public ScrollViewController {
public:
    /// Replaces all rows.
    void Show(const std::vector<CellData>& rows, bool playIntro);
    void PlayIntroAnimation(float startingDelay = 0);

private:
    void OnActivated() override;
};

} // namespace Korvalen::Brisklane
