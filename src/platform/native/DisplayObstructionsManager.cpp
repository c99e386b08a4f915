/*
 * Parses the platform's JSON about the display's obstructions and keeps the latest result. The
 * first call to Info loads it on demand, and the plugin's change event replaces it and passes it
 * on to listeners. Both paths go through ParseInfo, so they treat blank and malformed texts alike.
 */
#include "platform/native/DisplayObstructionsManager.h"

#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/StringUtils.h"
#include "platform/native/plugins/ScreenPlugins.h"

namespace Korvalen::Enterprise {

JSON_KEYS(DisplayObstruction) {
    keys.Add("transparent", &DisplayObstruction::IsTransparent);
    keys.AddAs<Json::Signed>("x", &DisplayObstruction::X);
    keys.AddAs<Json::Signed>("y", &DisplayObstruction::Y);
    keys.AddAs<Json::Signed>("width", &DisplayObstruction::Width);
    keys.AddAs<Json::Signed>("height", &DisplayObstruction::Height);
}

JSON_KEYS(DisplaySafeArea) {
    keys.AddAs<Json::Signed>("top", &DisplaySafeArea::Top);
    keys.AddAs<Json::Signed>("bottom", &DisplaySafeArea::Bottom);
    keys.AddAs<Json::Signed>("left", &DisplaySafeArea::Left);
    keys.AddAs<Json::Signed>("right", &DisplaySafeArea::Right);
}

// The nested obstructions and the safe area are read with the key tables above.
JSON_KEYS(DisplayObstructionsInfo) {
    keys.Add("orientation", &DisplayObstructionsInfo::Orientation);
    keys.Add("obstructions", &DisplayObstructionsInfo::Obstructions);
    keys.Add("safeArea", &DisplayObstructionsInfo::SafeArea);
}

std::string DisplayObstruction::ToString() const {
    return Engine::Format("Rect: X:{0} Y:{1} Width:{2} Height:{3}, IsTransparent: {4}", X, Y, Width, Height,
                          IsTransparent);
}

std::string DisplayObstructionsInfo::ToString() const {
    return Engine::Format("Orientation: {0}, Obstructions: {1}", Orientation,
                          CollectionUtils::CollectionToCommaDelimitedString(Obstructions));
}

DisplayObstructionsManager::DisplayObstructionsManager(IDisplayObstructionsPlugin& plugin) : _plugin(plugin) {
    _plugin.OnInfoChanged.Add(this, &DisplayObstructionsManager::ApplyInfoChange);
}

const DisplayObstructionsInfo& DisplayObstructionsManager::Info() {
    // If parsing throws, nothing is stored, and the next call asks the plugin again. A change
    // event that arrives before the first call fills the value too, and the plugin is then not
    // asked.
    if (!_currentInfo) _currentInfo = ParseInfo(_plugin.LoadInfo());
    return *_currentInfo;
}

DisplayObstructionsInfo DisplayObstructionsManager::ParseInfo(std::string_view infoJson) {
    return StringUtils::HasText(infoJson)
               ? Json::ReadOutside<DisplayObstructionsInfo>(infoJson, "The screen's obstructions")
               : DisplayObstructionsInfo();
}

void DisplayObstructionsManager::ApplyInfoChange(const std::string& newInfo) {
    // Parsing finishes before the assignment, so a malformed text leaves the previous value in
    // place and raises no event. The assignment reuses the same object when there is one: a
    // reference taken from Info earlier then shows the new values.
    _currentInfo = ParseInfo(newInfo);
    OnInfoChanged.Raise(*_currentInfo);
}

} // namespace Korvalen::Enterprise
