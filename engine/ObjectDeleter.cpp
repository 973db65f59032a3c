/*
 * Raises the object's OnDestroyed, disconnects every listener, then deletes it; null does nothing.
 */
#include "engine/ObjectDeleter.h"

#include "engine/Object.h"

void ObjectDeleter::operator()(Object* object) const {
    if (object == nullptr) {
        return;
    }
    object->OnDestroyed.Raise();
    object->OnDestroyed.DisconnectAll();
    delete object;
}
