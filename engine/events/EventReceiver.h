// EventReceiver: the base of every class that connects its member functions to events.
//
// A receiver remembers each event it is connected to (one entry per connection), and its
// destructor removes its connections from all of them, so an object never has to disconnect by
// hand before it dies. The event side does the same in reverse: a destroyed event unlinks itself
// from its receivers. Connections are made through Event::Connect, passing the receiver.
//
// Receivers cannot be copied or moved: connections belong to one object's address.
#pragma once

#include "engine/events/EventBase.h"

#include <cstddef>
#include <vector>

namespace detail {
template <class DelegateType>
class EventDetail;
}

class EventReceiver {
public:
    EventReceiver() = default;
    EventReceiver(const EventReceiver&) = delete;
    EventReceiver& operator=(const EventReceiver&) = delete;
    virtual ~EventReceiver();

    // The number of connections currently made on this receiver's behalf.
    std::size_t GetConnectionCount() const { return m_events.size(); }

private:
    template <class DelegateType>
    friend class detail::EventDetail;

    void AddEvent(EventBase* event);
    // Removes the first entry for event (the order of the others is kept).
    void RemoveEvent(EventBase* event);

    std::vector<EventBase*> m_events;
};
