#pragma once

#include <string>
#include <vector>

namespace Korvalen::Desktop {

/// What has reached the desktop's crash reporter and analytics sink in this launch.
namespace Reporting {

/// The latest, oldest first.
std::vector<std::string> Breadcrumbs();
/// How many events of one kind, given as "group.id".
int EventCount(const std::string& groupAndId);

} // namespace Reporting

} // namespace Korvalen::Desktop
