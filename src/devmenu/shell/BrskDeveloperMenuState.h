#pragma once

#include "devmenu/shell/BrskDeveloperMenuItemDefinition.h"

#include <map>

namespace Korvalen::Brisklane {

/// What the developer menu remembers: the last chapter of each context, a grouped chapter's section, the recent
/// actions and the launcher's place, all in the preferences and saved at once; and, for this app run only, the first
/// value seen of each slider.
struct BrskDeveloperMenuState {
    static constexpr const char* RecentActionsKey = "DeveloperMenuV2.RecentActions";
    static constexpr const char* LastHomeChapterKey = "DeveloperMenuV2.LastHomeChapter";
    static constexpr const char* LastRunnerChapterKey = "DeveloperMenuV2.LastRunnerChapter";
    static constexpr const char* SelectedSectionKeyPrefix = "DeveloperMenuV2.SelectedSection.";
    static constexpr const char* LauncherPositionXKey = "DeveloperMenuV2.LauncherPositionX";
    static constexpr const char* LauncherPositionYKey = "DeveloperMenuV2.LauncherPositionY";
    static constexpr const char* RecentActionSeparator = "|||";
    static constexpr size_t MaxRecentActions = 5;

    static void SaveLastOpenedChapter(BrskDeveloperMenuContext context, BrskDeveloperMenuChapterId chapterId);
    static void ClearLastOpenedChapter(BrskDeveloperMenuContext context);
    static std::string GetLastOpenedChapter(BrskDeveloperMenuContext context);
    /// False, with MostUsed, when nothing that parses is stored.
    static bool TryGetLastOpenedChapter(BrskDeveloperMenuContext context, BrskDeveloperMenuChapterId& chapterId);

    static void SaveSelectedSection(BrskDeveloperMenuChapterId chapterId, const std::string& section);
    static std::string GetSelectedSection(BrskDeveloperMenuChapterId chapterId);

    /// Newest first, at most five.
    static void RecordRecentAction(const std::string& actionLabel);
    static std::vector<std::string> RecentActions();

    static void SaveLauncherPosition(Vector2 anchoredPosition);
    /// None until a drag has ended once.
    static std::optional<Vector2> LauncherPosition();

    static int32_t GetOrCaptureInitialIntSliderValue(const std::string& uniqueKey, int32_t currentValue);
    static float GetOrCaptureInitialFloatSliderValue(const std::string& uniqueKey, float currentValue);

private:
    struct SliderMemory {
        std::map<std::string, int32_t> InitialIntSliderValues;
        std::map<std::string, float> InitialFloatSliderValues;
    };
    static SliderMemory& Sliders();
};

} // namespace Korvalen::Brisklane
