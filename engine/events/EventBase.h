// EventBase: what an EventReceiver needs to know about any event it is connected to.
//
// Every Event derives from this, whatever its signature, so that a receiver can keep one list of
// the events it is connected to and remove itself from each of them when it is destroyed.
#pragma once

class EventReceiver;

class EventBase {
public:
    virtual ~EventBase() = default;

    // Removes every connection made on behalf of receiver. Leaves receiver's own list alone: the
    // only caller is the receiver's destructor, which discards that list itself. Null does nothing.
    virtual void DisconnectReceiver(EventReceiver* receiver) = 0;

    // Removes every connection and unlinks this event from the lists of the receivers involved.
    virtual void DisconnectAll() = 0;
};
