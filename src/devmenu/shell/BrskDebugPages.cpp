/*
 * Turns the registry's chapters and items into menu pages: a root page, a plain chapter page and a
 * grouped one that shows one section at a time. Opening a page stores a signature of its items and
 * asks for a rebuild; Build then registers the keyed buttons, sends their styling and lays out the
 * elements. Update compares a fresh signature with the stored one and either asks for a rebuild or
 * refreshes the bound values in place. The pages keep no chapter definition between calls but ask
 * the registry again, so they follow a change of context.
 */
#include "devmenu/shell/BrskDebugPages.h"

#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/shell/BrskDeveloperMenuInitializer.h"
#include "devmenu/shell/BrskDeveloperMenuState.h"

namespace Korvalen::Brisklane {

using Registry = BrskDeveloperMenuRegistry;
using Kind = BrskDeveloperMenuItemKind;
using Id = BrskDeveloperMenuChapterId;

namespace {

constexpr const char* NotAvailable = "This chapter is not available in the current game state.";
constexpr const char* NothingMigrated = "No actions have been migrated into this chapter yet.";

// Empty when the registry has no such chapter for the current context, which the callers must
// check before they use it.
std::optional<BrskDeveloperMenuChapterDefinition> CurrentChapter(Id id) {
    return Registry::GetChapter(id, Registry::GetCurrentContext());
}

// A missing chapter counts as one without items, so that Open can capture slider values without a
// test of its own.
BrskDeveloperMenuItems BuildItemsOf(const std::optional<BrskDeveloperMenuChapterDefinition>& chapter) {
    return chapter ? chapter->BuildItems() : BrskDeveloperMenuItems{};
}

} // namespace

BrskChapterDebugPage::BrskChapterDebugPage(BrskDeveloperMenuChapterId chapterId, std::string pageTitle)
    : BrskChapterDebugPage(chapterId, pageTitle, "brsk-dev2-" + ChapterIdName(chapterId)) {}

// The base is initialised before the members, so it gets its copy of the title before the move
// empties the parameter.
BrskChapterDebugPage::BrskChapterDebugPage(BrskDeveloperMenuChapterId chapterId, std::string pageTitle, std::string id)
    : BrskDebugPage(pageTitle, std::move(id)), _chapterId(chapterId), _pageTitle(std::move(pageTitle)) {}

// Saving the chapter under the current context is what lets the initializer come back to it the
// next time the menu opens.
void BrskChapterDebugPage::Open() {
    DeveloperMenuPage::Open();
    BrskDeveloperMenuState::SaveLastOpenedChapter(Registry::GetCurrentContext(), _chapterId);
    const auto chapter = CurrentChapter(_chapterId);
    _itemSignature = ComputeSignature(chapter);
    CaptureSliderFirstValues(BuildItemsOf(chapter));
    // Makes the first Update after opening do a check at once instead of waiting for the rest of
    // an earlier interval.
    ResetPolling();
    RequestRebuild();
}

bool BrskChapterDebugPage::CanBuild() {
    return Registry::OffersChapter(_chapterId, Registry::GetCurrentContext());
}

std::string
BrskChapterDebugPage::ComputeSignature(const std::optional<BrskDeveloperMenuChapterDefinition>& chapter) const {
    // Choice values are part of this signature, so a new choice rebuilds the page, and the rebuild
    // sends the new selected keys to the styling.
    return chapter ? Signature(chapter->BuildItems(), true) : "";
}

void BrskChapterDebugPage::Build() {
    ClearBuild();
    AddHeader(_pageTitle);
    const auto chapter = CurrentChapter(_chapterId);
    if (!chapter) return AddStatus(NotAvailable);
    const BrskDeveloperMenuItems items = ShownItems(chapter->BuildItems());
    RegisterItemLocators(items);
    // Sent before the test for an empty list, so that an empty chapter also replaces the keys left
    // by the page before it.
    SendButtonStyling(BlockedKeys(items), ExtraColors(items), SelectedKeys(items));
    if (items.empty()) return AddStatus(NothingMigrated);

    std::string currentSection;
    for (size_t index = 0; index < items.size(); ++index) {
        const auto& item = items[index];
        // An item without a section stays under the header above it, and a section that returns
        // gets its header again: the sections A, A, none, B, A give the headers A, B, A.
        if (!item->Section.empty() && item->Section != currentSection) {
            if (!currentSection.empty()) AddSpacing();
            AddHeader(item->Section);
            currentSection = item->Section;
        }
        RenderItem(item, false);
        if (ShouldAddSpacingAfter(items, index)) AddSpacing();
    }
    AddSpacing();
    AddSpacing();
}

void BrskChapterDebugPage::Update() {
    if (!IsPollDue()) return;
    // The check makes the chapter's items; the refresh reads the values of those that the page shows.
    const auto chapter = CurrentChapter(_chapterId);
    // Without a chapter there is nothing to compare or refresh, so the poll ends with the request.
    if (!chapter) return RequestRebuild();
    std::string signature = ComputeSignature(chapter);
    if (signature != _itemSignature) {
        // Stored before the rebuild is requested, so that one change leads to one request and not
        // to another at the next poll.
        _itemSignature = std::move(signature);
        return RequestRebuild();
    }
    RefreshBindings();
}

BrskGroupedChapterDebugPage::BrskGroupedChapterDebugPage(BrskDeveloperMenuChapterId chapterId, std::string pageTitle)
    : BrskChapterDebugPage(chapterId, pageTitle, "brsk-dev2-grouped-" + ChapterIdName(chapterId)) {}

std::string
BrskGroupedChapterDebugPage::ComputeSignature(const std::optional<BrskDeveloperMenuChapterDefinition>& chapter) const {
    // Choice values are left out here, unlike in the plain layout, so a new value alone does not
    // make this page rebuild.
    return chapter ? Signature(chapter->BuildItems(), false) : "";
}

void BrskGroupedChapterDebugPage::Build() {
    ClearBuild();
    AddHeader(_pageTitle);
    const auto chapter = CurrentChapter(_chapterId);
    if (!chapter) return AddStatus(NotAvailable);
    const BrskDeveloperMenuItems items = ShownItems(chapter->BuildItems());
    if (items.empty()) {
        // Empty lists take the place of the keys that an earlier build sent, which would otherwise
        // stay recorded.
        SendButtonStyling({}, {}, {});
        return AddStatus(NothingMigrated);
    }
    const std::vector<std::string> sections = Registry::GetGroupedSections(_chapterId, items);
    if (sections.empty()) {
        SendButtonStyling({}, {}, {});
        return AddStatus("No grouped sections are available in this chapter yet.");
    }

    const auto isSection = [&](const std::string& name) {
        // The empty name is refused because it stands for no selection yet, as on a newly made
        // page.
        return !name.empty() && std::ranges::find(sections, name) != sections.end();
    };
    const std::string stored = BrskDeveloperMenuState::GetSelectedSection(_chapterId);
    // The page's own selection comes first, then the stored one, then the first section. With
    // nothing selected, a stored name that is no longer offered and the sections A and B, the
    // result is A.
    if (!isSection(_selectedSection)) _selectedSection = isSection(stored) ? stored : sections.front();
    BrskDeveloperMenuState::SaveSelectedSection(_chapterId, _selectedSection);

    // The button callback keeps a weak pointer, because a shared one could make the page and its
    // buttons hold each other alive. Its lock has to succeed before the callback touches `this`.
    const std::weak_ptr<DeveloperMenuPage> weakPage = weak_from_this();
    std::vector<std::shared_ptr<DeveloperMenu::DeveloperMenuButton>> buttons;
    for (const std::string& section : sections) {
        auto button = std::make_shared<DeveloperMenu::DeveloperMenuButton>(section, [this, weakPage, section] {
            const auto page = weakPage.lock();
            if (!page) return;
            // Both the member and the stored value are set before the rebuild, since Build reads
            // the member first and would otherwise show the old section again.
            _selectedSection = section;
            BrskDeveloperMenuState::SaveSelectedSection(_chapterId, section);
            page->RequestRebuild();
        });
        button->ObjectName = "section:" + section;
        buttons.push_back(std::move(button));
    }
    AddButtonGroup(3, std::move(buttons))->ObjectName = "sections";
    AddSpacing();

    BrskDeveloperMenuItems sectionItems;
    // Items are compared by their normalised section name, so the names in `sections` have to be
    // in that same form to match.
    for (const auto& item : items)
        if (Registry::GetNormalizedSectionName(item->Section) == _selectedSection) sectionItems.push_back(item);

    // Section buttons stand above the items, so they are registered first. Buttons with equal
    // labels are told apart by their position: a section and an action both called "Reset" must
    // count as the first and the second.
    for (const std::string& section : sections) RegisterLocator("section:" + section, section);
    RegisterItemLocators(sectionItems);
    std::map<std::string, Engine::Color> colors = ExtraColors(sectionItems);
    std::vector<std::string> selected = SelectedKeys(sectionItems);
    selected.push_back("section:" + _selectedSection);
    // Written after the item colours, so a section's colour wins if both use the same key.
    for (const auto& [section, color] : Registry::GetSectionButtonColors(_chapterId, sections, _selectedSection))
        colors["section:" + section] = color;
    SendButtonStyling(BlockedKeys(sectionItems), colors, selected);

    if (sectionItems.empty()) return AddStatus("No actions are available in this section right now.");
    for (size_t index = 0; index < sectionItems.size(); ++index) {
        RenderItem(sectionItems[index], true);
        if (ShouldAddSpacingAfter(sectionItems, index)) AddSpacing();
    }
    AddSpacing();
    AddSpacing();
}

BrskRootDebugPage::BrskRootDebugPage() : BrskDebugPage(PageName, PageId) {}

// The numbers below 10 mark the chapters that go first; Build tests for that limit to place the
// gap after them, so another front chapter needs a key under 10.
int BrskRootDebugPage::OrderKey(BrskDeveloperMenuChapterId id) {
    switch (id) {
    case Id::GeneralGame: return 0;
    case Id::GeneralTech: return 1;
    case Id::Runner: return 2;
    default: return 10;
    }
}

// Two chapters give a text such as "GeneralGame|GeneralTech", so a chapter that comes, goes or
// changes place changes the signature.
std::string BrskRootDebugPage::ChapterSignature(BrskDeveloperMenuContext context) {
    std::string signature;
    for (const BrskDeveloperMenuChapterId id : Registry::GetChapterIds(context)) {
        if (!signature.empty()) signature += '|';
        signature += ChapterIdName(id);
    }
    return signature;
}

void BrskRootDebugPage::Open() {
    DeveloperMenuPage::Open();
    _lastContext = Registry::GetCurrentContext();
    // Being on the root page means no chapter is to be restored, so the next opening in this
    // context starts here.
    BrskDeveloperMenuState::ClearLastOpenedChapter(_lastContext);
    _chapterSignature = ChapterSignature(_lastContext);
    const BrskDeveloperMenuItems items = Registry::GetRootItems(_lastContext);
    _itemSignature = Signature(items, false);
    CaptureSliderFirstValues(items);
    ResetPolling();
    RequestRebuild();
}

void BrskRootDebugPage::Build() {
    ClearBuild();
    _buttonColors.clear();
    const BrskDeveloperMenuContext context = Registry::GetCurrentContext();
    const BrskDeveloperMenuItems shown = ShownItems(Registry::GetRootItems(context));
    BrskDeveloperMenuItems mainItems;
    BrskDeveloperMenuItems backgroundItems;
    for (const auto& item : shown)
        (Registry::IsScreenBackgroundRootItem(item->Id) ? backgroundItems : mainItems).push_back(item);

    std::vector<BrskDeveloperMenuChapterDefinition> chapters = Registry::GetChapters(context);
    // Ids are unique, so ordering by them last keeps the registry's order of equal keys.
    std::ranges::sort(chapters, [](const auto& a, const auto& b) {
        // The fixed key outweighs the sort order: Runner with sort order 0 still follows
        // GeneralTech with sort order 50, because 2 is greater than 1.
        return std::tuple(OrderKey(a.Id), a.SortOrder, a.Id) < std::tuple(OrderKey(b.Id), b.SortOrder, b.Id);
    });

    std::map<std::string, Engine::Color> colors = ExtraColors(shown);
    const std::vector<std::string> selected = SelectedKeys(shown);
    RegisterItemLocators(shown);
    for (const auto& chapter : chapters) {
        const std::string key = "chapter:" + ChapterIdName(chapter.Id);
        RegisterLocator(key, chapter.Title);
        if (chapter.Id == Id::Runner) _buttonColors[key] = Registry::RunnerRootButtonColor;
    }

    AddSpacing();
    for (size_t index = 0; index < mainItems.size(); ++index) {
        RenderItem(mainItems[index], false);
        if (ShouldAddSpacingAfter(mainItems, index)) AddSpacing();
    }

    if (!chapters.empty()) {
        AddSpacing();
        // Starts past the end, so that without a front chapter no index matches and no gap is
        // added. With GeneralGame, Runner and one other it becomes 1, and the gap follows Runner.
        size_t lastTopIndex = chapters.size();
        for (size_t index = 0; index < chapters.size(); ++index)
            if (OrderKey(chapters[index].Id) < 10) lastTopIndex = index;
        for (size_t index = 0; index < chapters.size(); ++index) {
            const auto& chapter = chapters[index];
            // The chapter pages are made anew in each build, so a grouped page gets its section
            // back from the stored state and not from its member.
            const auto page = BrskDeveloperMenuPageFactory::CreateChapterPage(chapter.Id, chapter.Title);
            AddPage(page)->ObjectName = "chapter:" + ChapterIdName(chapter.Id);
            if (chapter.Id == Id::GeneralTech) {
                for (size_t each = 0; each < backgroundItems.size(); ++each) {
                    RenderItem(backgroundItems[each], false);
                    if (ShouldAddSpacingAfter(backgroundItems, each)) AddSpacing();
                }
            }
            if (index == lastTopIndex && index + 1 < chapters.size()) AddSpacing();
        }
        AddSpacing();
        AddSpacing();
    }

    // Chapter colours go in last and replace an item colour under the same key.
    for (const auto& [key, color] : _buttonColors) colors[key] = color;
    SendButtonStyling(BlockedKeys(shown), colors, selected);
}

void BrskRootDebugPage::Update() {
    const BrskDeveloperMenuContext context = Registry::GetCurrentContext();
    // A change of screen shows its chapters at once; items that come or go within one are found at the next check.
    const bool isPollDue = IsPollDue();
    // The poll is asked before this test and its answer kept, so that a change of context cannot
    // skip the call and the refresh below uses the same answer.
    if (context != _lastContext || isPollDue) {
        std::string chapters = ChapterSignature(context);
        std::string items = Signature(Registry::GetRootItems(context), false);
        // The context is compared as well as the signatures, since two contexts may offer the same
        // chapters and items.
        if (context != _lastContext || chapters != _chapterSignature || items != _itemSignature) {
            _lastContext = context;
            _chapterSignature = std::move(chapters);
            _itemSignature = std::move(items);
            return RequestRebuild();
        }
    }
    if (isPollDue) RefreshBindings();
}

std::shared_ptr<BrskChapterDebugPage>
BrskDeveloperMenuPageFactory::CreateChapterPage(BrskDeveloperMenuChapterId chapterId, const std::string& title) {
    // Both layouts share one base class, so callers can open or add the page without knowing which
    // one they got.
    if (Registry::UsesGroupedLayout(chapterId)) return std::make_shared<BrskGroupedChapterDebugPage>(chapterId, title);
    return std::make_shared<BrskChapterDebugPage>(chapterId, title);
}

} // namespace Korvalen::Brisklane
