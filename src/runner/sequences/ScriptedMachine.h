#pragma once

#include "animation/machine/AnimationStateMachineOld.h"

namespace Korvalen::Brisklane {

/// A state machine that its owner steps by hand, with its clips loaded ahead so that no start hitches.
class ScriptedMachine {
public:
    void Bind(const Ref<Animation::AnimationStateMachineOld>& machine);

    Animation::AnimationStateMachineOld* operator->() const { return &*_machine; }
    void Trigger(std::string_view parameter) const { _machine->SetBoolTriggerParameter(Index(parameter)); }
    void Trigger(std::string_view parameter, int value) const {
        _machine->SetIntTriggerParameter(Index(parameter), value);
    }
    void SetBool(std::string_view parameter, bool value) const { _machine->SetBoolParameter(Index(parameter), value); }
    void SetInt(std::string_view parameter, int value) const { _machine->SetIntParameter(Index(parameter), value); }

private:
    int Index(std::string_view parameter) const { return _machine->FindParameterIndex(parameter); }

    Ref<Animation::AnimationStateMachineOld> _machine;
};

} // namespace Korvalen::Brisklane
