/*
 * Keeps the developer menu's memory behind static functions. Chapters, sections, recent actions
 * and the launcher's place are read from the preferences again on each request, so there is no
 * cached copy to keep in step. Recent actions share one string, joined on writing and split on
 * reading. The first values of sliders take another path: they sit in one shared in-memory object
 * and are not written out.
 */
#include "devmenu/shell/BrskDeveloperMenuState.h"

#include "backend/persistence/UserPrefs.h"
#include "engine/core/Static.h"

namespace Korvalen::Brisklane {

namespace UserPrefs = Enterprise::UserPrefs;

namespace {

const char* LastChapterKey(BrskDeveloperMenuContext context) {
    // Any context other than Runner uses the Home key.
    return context == BrskDeveloperMenuContext::Runner ? BrskDeveloperMenuState::LastRunnerChapterKey
                                                       : BrskDeveloperMenuState::LastHomeChapterKey;
}

// Cuts the text at the separator and drops empty pieces, so an empty string gives an empty list.
// "Win|||Lose" is cut at 3, continues at 6 and gives "Win" and "Lose". A separator at the very end
// leaves start equal to the size, which substr still accepts.
std::vector<std::string> Split(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::string::npos) break;
        start = end + separator.size();
    }
    return pieces;
}

} // namespace

void BrskDeveloperMenuState::SaveLastOpenedChapter(BrskDeveloperMenuContext context,
                                                   BrskDeveloperMenuChapterId chapterId) {
    UserPrefs::SetString(LastChapterKey(context), ChapterIdName(chapterId));
    UserPrefs::Save();
}

void BrskDeveloperMenuState::ClearLastOpenedChapter(BrskDeveloperMenuContext context) {
    UserPrefs::Remove(LastChapterKey(context));
    UserPrefs::Save();
}

std::string BrskDeveloperMenuState::GetLastOpenedChapter(BrskDeveloperMenuContext context) {
    return UserPrefs::GetString(LastChapterKey(context));
}

bool BrskDeveloperMenuState::TryGetLastOpenedChapter(BrskDeveloperMenuContext context,
                                                     BrskDeveloperMenuChapterId& chapterId) {
    // Set first, so the caller has a usable chapter even when the result is false.
    chapterId = BrskDeveloperMenuChapterId::MostUsed;
    const std::string stored = GetLastOpenedChapter(context);
    const auto parsed = stored.empty() ? std::nullopt : ParseChapterId(stored);
    if (!parsed) return false;
    chapterId = *parsed;
    return true;
}

void BrskDeveloperMenuState::SaveSelectedSection(BrskDeveloperMenuChapterId chapterId, const std::string& section) {
    // An empty section is ignored, which leaves the earlier choice stored.
    if (section.empty()) return;
    UserPrefs::SetString(SelectedSectionKeyPrefix + ChapterIdName(chapterId), section);
    UserPrefs::Save();
}

std::string BrskDeveloperMenuState::GetSelectedSection(BrskDeveloperMenuChapterId chapterId) {
    return UserPrefs::GetString(SelectedSectionKeyPrefix + ChapterIdName(chapterId));
}

std::vector<std::string> BrskDeveloperMenuState::RecentActions() {
    return Split(UserPrefs::GetString(RecentActionsKey), RecentActionSeparator);
}

void BrskDeveloperMenuState::RecordRecentAction(const std::string& actionLabel) {
    if (actionLabel.empty()) return;
    std::vector<std::string> actions = RecentActions();
    // A repeated action moves to the front instead of appearing twice: with A to E stored,
    // recording C gives C, A, B, D, E, while a new F pushes out E.
    if (const auto found = std::ranges::find(actions, actionLabel); found != actions.end()) actions.erase(found);
    actions.insert(actions.begin(), actionLabel);
    if (actions.size() > MaxRecentActions) actions.resize(MaxRecentActions);
    std::string joined;
    for (const std::string& action : actions) joined += (joined.empty() ? "" : RecentActionSeparator) + action;
    UserPrefs::SetString(RecentActionsKey, joined);
    UserPrefs::Save();
}

void BrskDeveloperMenuState::SaveLauncherPosition(Vector2 anchoredPosition) {
    UserPrefs::SetFloat(LauncherPositionXKey, anchoredPosition.x);
    UserPrefs::SetFloat(LauncherPositionYKey, anchoredPosition.y);
    UserPrefs::Save();
}

std::optional<Vector2> BrskDeveloperMenuState::LauncherPosition() {
    // Both halves must be present; a lone x or y counts as no position.
    if (!UserPrefs::HasKey(LauncherPositionXKey) || !UserPrefs::HasKey(LauncherPositionYKey)) return std::nullopt;
    return Vector2(UserPrefs::GetFloat(LauncherPositionXKey), UserPrefs::GetFloat(LauncherPositionYKey));
}

BrskDeveloperMenuState::SliderMemory& BrskDeveloperMenuState::Sliders() {
    return Engine::Static<SliderMemory>();
}

// try_emplace inserts just when the key is new, so the first value wins: a call with 3 and a later
// one with 7 both return 3.
int32_t BrskDeveloperMenuState::GetOrCaptureInitialIntSliderValue(const std::string& uniqueKey, int32_t currentValue) {
    return Sliders().InitialIntSliderValues.try_emplace(uniqueKey, currentValue).first->second;
}

float BrskDeveloperMenuState::GetOrCaptureInitialFloatSliderValue(const std::string& uniqueKey, float currentValue) {
    return Sliders().InitialFloatSliderValues.try_emplace(uniqueKey, currentValue).first->second;
}

} // namespace Korvalen::Brisklane
