/*
 * Merges the sections that features join to a menu chapter with those the chapter passes in
 * itself. PartsOf does the merging, ChoicesOf walks its result for pickers, and ItemsOf puts those
 * pickers ahead of the parts' items. Nothing is cached, so a section added later appears in the
 * next query.
 */
#include "devmenu/registry/BrskDeveloperMenuSections.h"

#include <algorithm>

namespace Korvalen::Brisklane {

BrskDeveloperMenuSections& BrskDeveloperMenuSections::Joined() {
    // Constructed on the first call, so a join that runs during another file's static
    // initialisation still finds it ready.
    static BrskDeveloperMenuSections sections;
    return sections;
}

void BrskDeveloperMenuSections::Add(BrskDeveloperMenuSection section) {
    _sections.push_back(section);
}

std::vector<BrskDeveloperMenuSection> BrskDeveloperMenuSections::Of(BrskDeveloperMenuChapterId chapter) const {
    std::vector<BrskDeveloperMenuSection> sections;
    for (const BrskDeveloperMenuSection& section : _sections)
        if (section.Chapter == chapter) sections.push_back(section);
    return sections;
}

std::vector<BrskDeveloperMenuSection>
BrskDeveloperMenuSections::PartsOf(BrskDeveloperMenuChapterId chapter,
                                   const std::vector<BrskDeveloperMenuSection>& own) const {
    std::vector<BrskDeveloperMenuSection> parts = own;
    // Each after those of its order already there, so that the chapter's own come first, then the joins' in order.
    for (const BrskDeveloperMenuSection& section : _sections) {
        if (section.Chapter != chapter) continue;
        // The binary search relies on `parts` being sorted, so `own` must arrive in order. Own
        // orders 10, 20 with joined 20, 10 give own 10, joined 10, own 20, joined 20.
        const auto after = std::ranges::upper_bound(parts, section.Order, {}, &BrskDeveloperMenuSection::Order);
        parts.insert(after, section);
    }
    return parts;
}

BrskDeveloperMenuItems BrskDeveloperMenuSections::ChoicesOf(BrskDeveloperMenuChapterId chapter,
                                                            const std::vector<BrskDeveloperMenuSection>& own) const {
    BrskDeveloperMenuItems items;
    for (const BrskDeveloperMenuSection& part : PartsOf(chapter, own)) {
        if (!part.Choices) continue;
        BrskDeveloperMenuItems choices = part.Choices();
        items.insert(items.end(), choices.begin(), choices.end());
    }
    return items;
}

BrskDeveloperMenuItems BrskDeveloperMenuSections::ItemsOf(BrskDeveloperMenuChapterId chapter,
                                                          const std::vector<BrskDeveloperMenuSection>& own) const {
    // Parts with pickers a, b and items x, y yield a, b, x, y.
    BrskDeveloperMenuItems items = ChoicesOf(chapter, own);
    for (const BrskDeveloperMenuSection& part : PartsOf(chapter, own)) {
        // Unlike `Choices`, `Items` must not be null.
        BrskDeveloperMenuItems more = part.Items();
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

} // namespace Korvalen::Brisklane
