// Event: a typed multicast event that an object owns and raises, and receivers connect to.
//
//     Event<void(int)> m_countChanged;                         // in the owner
//     m_countChanged.Raise(3);
//     owner.m_countChanged.Connect(this, MakeDelegate<&Panel::OnCountChanged>(this));
//
// Raise calls every connection (see detail::EventDetail for the order and for what happens when
// handlers connect, disconnect or destroy things meanwhile) and returns what the Combiner makes of
// the handlers' results: by default the last result (nothing for void events), or with
// CombinerAllTrue whether every handler returned true. Arguments are passed through as declared,
// so a handler may fill an output parameter taken by reference.
//
// Connections end when either the receiver or the event is destroyed; an Event cannot be copied.
#pragma once

#include "engine/events/CombinerAllTrue.h"
#include "engine/events/CombinerLastValue.h"
#include "engine/events/Delegate.h"
#include "engine/events/EventDetail.h"

#include <type_traits>

template <class Signature, class Combiner = CombinerLastValue<typename Delegate<Signature>::ResultType>>
class Event;

template <class R, class... Args, class Combiner>
class Event<R(Args...), Combiner> : public detail::EventDetail<Delegate<R(Args...)>> {
public:
    using DelegateType = Delegate<R(Args...)>;

    Event() = default;
    ~Event() override = default;

    // Touches nothing of the event after the last handler returns, so a handler may destroy it.
    auto Raise(Args... args) {
        Combiner combiner;
        this->CallConnections([&](const DelegateType& delegate) {
            if constexpr (std::is_void_v<R>) {
                delegate(args...);
            } else {
                combiner.Add(delegate(args...));
            }
        });
        return combiner.GetResult();
    }
};
