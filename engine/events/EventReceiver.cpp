#include "engine/events/EventReceiver.h"

#include <algorithm>

EventReceiver::~EventReceiver() {
    // DisconnectReceiver leaves m_events alone, so this walk is not disturbed.
    for (EventBase* event : m_events) {
        event->DisconnectReceiver(this);
    }
}

void EventReceiver::AddEvent(EventBase* event) {
    m_events.push_back(event);
}

void EventReceiver::RemoveEvent(EventBase* event) {
    auto found = std::find(m_events.begin(), m_events.end(), event);
    if (found != m_events.end()) {
        m_events.erase(found);
    }
}
