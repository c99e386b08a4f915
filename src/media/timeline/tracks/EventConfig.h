#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"

namespace Korvalen::Timeline {

/// The values of an events clip, of which each kind of event takes one.
struct EventParameters {
    int IntParam = 0;
    float FloatParam = 0;
    Engine::Object* ObjectParam = nullptr;
    std::string StringParam;
};

/// A shared asset that names an event: an events track fires it, and whoever holds the asset listens.
class EventBaseConfig : public Engine::Asset {
public:
    virtual void Fire(const EventParameters& parameters) = 0;
};

class EventConfig : public EventBaseConfig {
public:
    Event<> EventTrigger;

    void Fire(const EventParameters&) override { EventTrigger.Raise(); }
};

template <class Value, Value EventParameters::* Parameter>
class TypedEventConfig : public EventBaseConfig {
public:
    Event<Value> EventTrigger;

    void Fire(const EventParameters& parameters) override { EventTrigger.Raise(parameters.*Parameter); }
};

class EventFloatConfig : public TypedEventConfig<float, &EventParameters::FloatParam> {};
class EventIntConfig : public TypedEventConfig<int, &EventParameters::IntParam> {};
class EventObjectConfig : public TypedEventConfig<Engine::Object*, &EventParameters::ObjectParam> {};
class EventStringConfig : public TypedEventConfig<std::string, &EventParameters::StringParam> {};

} // namespace Korvalen::Timeline
