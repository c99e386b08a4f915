#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Korvalen::Brisklane {

/// The most UTF-16 units that a player's name holds: as many as the nickname box takes, and as the screens that show
/// names beside each other leave room for.
inline constexpr std::size_t MaxNicknameLength = 18;

/// `name` as the record may hold it: without control characters, cut after `MaxNicknameLength` units, and with no
/// letter under more marks than a letter takes. A name that the nickname box took comes back as it is.
std::string BoundedNickname(std::string_view name);

} // namespace Korvalen::Brisklane
