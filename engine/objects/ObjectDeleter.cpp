/*
 * Ends an owned object's life in the order that lets OnDestroyed handlers see the object whole,
 * then frees it.
 */
#include "engine/objects/ObjectDeleter.h"

#include "engine/objects/Object.h"

void ObjectDeleter::operator()(Object* object) const {
    if (object == nullptr) {
        return;
    }
    object->OnDestroyed.Raise();
    object->OnDestroyed.DisconnectAll();
    delete object;
}
