#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/ref.h"

namespace dustup {

/// Tells its subscribers, in the order in which they subscribed.
/// A subscription ends with its owner, so nobody needs to unsubscribe before dying.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Tracked* owner, Handler handler) {
        DropEnded();
        subscriptions.push_back(std::make_unique<Subscription>(Subscription{owner, std::move(handler)}));
    }

    template <std::derived_from<Tracked> Owner, class Base, class Result, class... Params>
    void Subscribe(Owner* owner, Result (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner) {
        for (const auto& subscription : subscriptions) {
            if (subscription->owner == owner) subscription->owner = nullptr;
        }
    }

    /// Handlers may subscribe, unsubscribe and raise. One that subscribes now first hears the next raise.
    void Raise(Args... args) {
        ++raising;
        for (size_t i = 0, count = subscriptions.size(); i < count; ++i) {
            const Subscription& subscription = *subscriptions[i];
            if (subscription.owner) Guarded("an event handler", [&] { subscription.handler(args...); });
        }
        --raising;
    }

private:
    struct Subscription {
        Ref<const Tracked> owner;
        Handler handler;
    };

    void DropEnded() {
        if (raising == 0) std::erase_if(subscriptions, [](const auto& each) { return !each->owner; });
    }

    std::vector<std::unique_ptr<Subscription>> subscriptions;  ///< Boxed: one may be added while one runs.
    int raising = 0;
};

}  // namespace dustup
