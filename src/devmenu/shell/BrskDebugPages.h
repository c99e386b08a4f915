#pragma once

#include "devmenu/shell/BrskDebugPage.h"

#include <optional>

namespace Korvalen::Brisklane {

/// One chapter in the plain layout: its items in order, a header wherever the section changes, values kept in step
/// about ten times a second, and a rebuild whenever the visible items or their state change.
class BrskChapterDebugPage : public BrskDebugPage {
public:
    BrskChapterDebugPage(BrskDeveloperMenuChapterId chapterId, std::string pageTitle);

    BrskDeveloperMenuChapterId ChapterId() const { return _chapterId; }
    void Open() override;
    bool CanBuild() override;
    void Update() override;

protected:
    BrskChapterDebugPage(BrskDeveloperMenuChapterId chapterId, std::string pageTitle, std::string id);

    void Build() override;
    virtual std::string ComputeSignature(const std::optional<BrskDeveloperMenuChapterDefinition>& chapter) const;

    BrskDeveloperMenuChapterId _chapterId;
    std::string _pageTitle;
    std::string _itemSignature;
};

/// A chapter with many sections, one section at a time under a grid of section buttons.
class BrskGroupedChapterDebugPage : public BrskChapterDebugPage {
public:
    BrskGroupedChapterDebugPage(BrskDeveloperMenuChapterId chapterId, std::string pageTitle);

    const std::string& SelectedSection() const { return _selectedSection; }

protected:
    void Build() override;
    std::string ComputeSignature(const std::optional<BrskDeveloperMenuChapterDefinition>& chapter) const override;

private:
    std::string _selectedSection;
};

/// The first page: the most-used items, then a button for each chapter that the context offers.
class BrskRootDebugPage : public BrskDebugPage {
public:
    static constexpr const char* PageName = "Developer Menu";
    static constexpr const char* PageId = "brsk-dev2-root";

    BrskRootDebugPage();

    void Open() override;
    void Update() override;

    /// The member names of the chapters offered in the context, in order.
    static std::string ChapterSignature(BrskDeveloperMenuContext context);

protected:
    void Build() override;

private:
    static int OrderKey(BrskDeveloperMenuChapterId id);

    std::map<std::string, Engine::Color> _buttonColors;
    std::string _chapterSignature;
    std::string _itemSignature;
    BrskDeveloperMenuContext _lastContext = BrskDeveloperMenuContext::Home;
};

struct BrskDeveloperMenuPageFactory {
    /// The grouped page for the chapters that use that layout, else the plain one.
    static std::shared_ptr<BrskChapterDebugPage> CreateChapterPage(BrskDeveloperMenuChapterId chapterId,
                                                                   const std::string& title);
};

} // namespace Korvalen::Brisklane
