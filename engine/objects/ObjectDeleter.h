// ObjectDeleter: the deleter of every shared pointer that owns an Object.
//
// It raises the object's OnDestroyed while the object is still whole (its subclasses' members
// alive, its virtual functions those of its class), cuts those connections so that the
// destructor's own raise does not call the handlers a second time, and deletes the object.
#pragma once

class Object;

class ObjectDeleter {
public:
    void operator()(Object* object) const;
};
