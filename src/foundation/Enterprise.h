#pragma once

/// The framework that the game stands on. The game uses its names without qualification.
namespace Korvalen::Enterprise {}

namespace Korvalen {
using namespace Enterprise;
}
