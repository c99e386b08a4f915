#pragma once

#include "devmenu/shell/BrskDeveloperMenuItemDefinition.h"

#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

class BrskDeveloperMenuPart;
class Services;

/// One mode's or event's part of a chapter of the developer menu, or a part of the chapter's own.
struct BrskDeveloperMenuSection {
    BrskDeveloperMenuChapterId Chapter;
    /// Where its items stand among the chapter's parts, lowest first.
    int Order;
    /// Its pickers, which the chapter lists before all other items; null for none.
    BrskDeveloperMenuItems (*Choices)();
    BrskDeveloperMenuItems (*Items)();
    /// The section that its items stand in, and whether the feature behind it runs (the LiveOps chapter colours its
    /// button by it); null where the chapter does not ask.
    const char* Name = nullptr;
    bool (*IsActive)() = nullptr;
    /// Makes what its items act on from the game's managers, which the menu's targets keep; null where they act on
    /// nothing of the section's own.
    std::unique_ptr<BrskDeveloperMenuPart> (*MakePart)(const Services&) = nullptr;
};

/// The parts that the modes and events add to the menu's chapters, each through its join, before the menu can first
/// be built; fixed from then on, so no test resets them.
class BrskDeveloperMenuSections {
public:
    static BrskDeveloperMenuSections& Joined();

    void Add(BrskDeveloperMenuSection section);
    /// The joined sections of `chapter`, in the joins' order.
    std::vector<BrskDeveloperMenuSection> Of(BrskDeveloperMenuChapterId chapter) const;
    const std::vector<BrskDeveloperMenuSection>& All() const { return _sections; }
    /// The pickers of `chapter`'s parts, the joined ones and its `own` (listed by order), by order.
    BrskDeveloperMenuItems ChoicesOf(BrskDeveloperMenuChapterId chapter,
                                     const std::vector<BrskDeveloperMenuSection>& own = {}) const;
    /// `chapter`'s pickers, then the items of its parts, by order.
    BrskDeveloperMenuItems ItemsOf(BrskDeveloperMenuChapterId chapter,
                                   const std::vector<BrskDeveloperMenuSection>& own = {}) const;
    /// `chapter`'s parts, the joined ones and its `own` (listed by order), by order.
    std::vector<BrskDeveloperMenuSection> PartsOf(BrskDeveloperMenuChapterId chapter,
                                                  const std::vector<BrskDeveloperMenuSection>& own) const;

private:
    std::vector<BrskDeveloperMenuSection> _sections;
};

} // namespace Korvalen::Brisklane
