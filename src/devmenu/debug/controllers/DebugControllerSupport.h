#pragma once

#include "config/GameBackendConfiguration.h"
#include "engine/core/time/DateTime.h"

#include <string>
#include <vector>

namespace Korvalen::Brisklane::DebugControllers {

/// An unavailable read-out: "<color=#808080>Name: -</color>".
std::string Grey(const std::string& text);
/// The device clock in Unix milliseconds, and that many days on, for an event whose window is of moments.
int64_t NowMilliseconds();
int64_t DaysFromNowMilliseconds(double days);
/// The same as the local clock reads them, for an event whose window is read on it (the token and digging events).
int64_t NowOnLocalClockMilliseconds();
int64_t DaysFromNowOnLocalClockMilliseconds(double days);
/// A document with an empty "ckv" section and an empty live-ops schedule in it, as the mocks hand over.
Config::GameBackendConfiguration DocumentWithLiveOps();
/// Deletes the files directly inside the folder; sub-folders stay.
void DeleteFilesIn(const std::string& folder);
/// The end-in rows of the pickers: 1 s, 10 s, 10 min, 1 h and 12 h.
const std::vector<double>& EndInSeconds();
/// "HH:mm:ss" of a local time.
std::string TimeOfDay(DateTime localTime);

template <class Element>
std::vector<Element>& Items(Json::List<Element>& list) {
    if (!list) list.emplace();
    return *list;
}

} // namespace Korvalen::Brisklane::DebugControllers
