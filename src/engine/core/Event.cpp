#include "engine/core/Event.h"

#include <algorithm>

namespace Korvalen::Engine::Detail {

struct EventBase::Handler {
    Lifeline Owner;
    HandlerKey Key;
    Invoker Invoke;

    bool Matches(const Trackable* owner, const HandlerKey& key) const { return Owner.Target() == owner && Key == key; }
};

EventBase::Handlers EventBase::LivingHandlers() const {
    Handlers living = _handlers ? *_handlers : Handlers();
    std::erase_if(living, [](const auto& handler) { return handler->Owner.HasEnded(); });
    return living;
}

void EventBase::Subscribe(const Trackable* owner, HandlerKey key, Invoker invoker) {
    Handlers handlers = LivingHandlers();
    handlers.push_back(std::make_shared<Handler>(owner ? owner->Life() : Lifeline(), key, std::move(invoker)));
    _handlers = std::make_shared<Handlers>(std::move(handlers));
}

void EventBase::Unsubscribe(const Trackable* owner, HandlerKey key) {
    if (!IsSubscribed(owner, key)) return;
    Handlers handlers = LivingHandlers();
    const auto latest = std::find_if(handlers.rbegin(), handlers.rend(),
                                     [&](const auto& handler) { return handler->Matches(owner, key); });
    handlers.erase(std::next(latest).base());
    _handlers = std::make_shared<Handlers>(std::move(handlers));
}

bool EventBase::IsSubscribed(const Trackable* owner, HandlerKey key) const {
    return _handlers && std::ranges::any_of(*_handlers, [&](const auto& handler) {
               return !handler->Owner.HasEnded() && handler->Matches(owner, key);
           });
}

void EventBase::RemoveAll(const Trackable* owner) {
    Handlers handlers = LivingHandlers();
    std::erase_if(handlers, [owner](const auto& handler) { return handler->Owner.Target() == owner; });
    _handlers = std::make_shared<Handlers>(std::move(handlers));
}

void EventBase::Clear() {
    _handlers = nullptr;
}

bool EventBase::HasHandlers() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const auto& handler) { return !handler->Owner.HasEnded(); });
}

void EventBase::Dispatch(Arguments arguments) const {
    const auto handlers = _handlers;
    if (!handlers) return;
    for (const auto& handler : *handlers) {
        if (!handler->Owner.HasEnded()) handler->Invoke(arguments);
    }
}

} // namespace Korvalen::Engine::Detail
