#pragma once

#include "engine/core/Ref.h"

namespace Korvalen::Enterprise {

/// One source of news from the native side.
class NewsManager : public Engine::Trackable {
public:
    bool IsNewsReady() const;
};

/// News that opens as a pop-up.
class AutoNewsManager : public NewsManager {};

/// News that the player opens.
class ManualNewsManager : public NewsManager {};

} // namespace Korvalen::Enterprise
