#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"

namespace Korvalen::Brisklane {

namespace {

const BrskDeveloperMenuChapterBuilder Chapter(BrskDeveloperMenuChapterId::Competition,
                                              &BrskDeveloperMenuRegistry::BuildCompetitionItems);

} // namespace

// The chapter is the races', the weekly race's and the daily contest's, each added by its join.
BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildCompetitionItems() {
    return BuildChapterItems(BrskDeveloperMenuSections::Joined().ItemsOf(BrskDeveloperMenuChapterId::Competition));
}

} // namespace Korvalen::Brisklane
