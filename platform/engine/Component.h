#pragma once
// A component attached to one scene object. Script components derive from Behaviour.
#include "engine/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    inline Transform& transform() const;  // defined in GameObject.h
    template <class T>
    T* GetComponent() const;  // defined in GameObject.h
    bool IsBeingDestroyed() const { return destroyPending_; }

protected:
    Component() = default;
    // Called once when attached, before anything else sees the component.
    virtual void OnAttached() {}
    // Called once just before deletion (after OnDisable/OnDestroy for behaviours).
    virtual void OnDetaching() {}

private:
    friend class Behaviour;
    friend class GameObject;
    friend class World;
    friend Behaviour* AsBehaviour(Component* component);
    GameObject* gameObject_ = nullptr;
    bool destroyPending_ = false;
    bool isBehaviour_ = false;  // set by Behaviour's constructor: the engine asks it of every component
};

}  // namespace engine
