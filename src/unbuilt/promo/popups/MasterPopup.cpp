/*
 * Refuses to open on any transition and reports its session and popup conditions as unmet,
 * whatever the arguments. Init, OnOpen and OnClose take the preferences by reference but leave
 * them as they were.
 */
#include "promo/popups/MasterPopup.h"

namespace Korvalen::Enterprise {

void MasterPopup::Init(IPreferences&) {}

void MasterPopup::CheckAndSetConfigurationDefaults() {}

bool MasterPopup::CanOpenOnTransition(const std::string&, const std::string&, const std::vector<StateGroup>&) const {
    return false;
}

bool MasterPopup::ArePopupSessionConditionsSatisfied(const IAppSession&, const IAppTiming&) const {
    return false;
}

bool MasterPopup::ArePopupConditionsSatisfied(const IAppSession&, const IAppTiming&) const {
    return false;
}

void MasterPopup::OnOpen(const IAppSession&, const IAppTiming&, IPreferences&) {}

void MasterPopup::OnClose(const IAppTiming&, IPreferences&) {}

} // namespace Korvalen::Enterprise
