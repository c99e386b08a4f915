#pragma once

#include "engine/scene/Component.h"

namespace Korvalen {

/// Receives animation events in tests: `Mark a` notes "a".
class AnimationProbe : public Engine::Component {
public:
    std::string Marks;
    float Level = 0;
    int Count = 0;
    bool Flag = false;
    std::string Label;
    std::function<void(const std::string&)> OnMark;

    void Mark(const std::string& name);
};

} // namespace Korvalen
