#pragma once

#include "engine/core/Ref.h"

namespace Korvalen::Enterprise {

/// The machine that shows the news screen over everything else.
class NewsStateManager : public Engine::Trackable {
public:
    static constexpr std::string_view LevelName = "News";

    void Init();
    bool IsActive() const;
    void OnUpdate();
    void OnAppPause();
    void OnAppResume();
    bool OnBackPress();
};

} // namespace Korvalen::Enterprise
