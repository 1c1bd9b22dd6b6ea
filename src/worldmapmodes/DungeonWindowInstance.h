#pragma once
// The one window of a world-map dungeon kind: the window stack's own object once it woke, else (a test
// without the stack, a driver asking before the scene is built) a bare object made once, so that a caller
// always gets an answer and no second window grows beside the stack's.
#include <string>

#include "engine/GameObject.h"

template <class T>
T* DungeonWindowInstance(engine::Ref<T>& live, const char* name) {
    if (T* t = live.get()) return t;
    T* made = engine::GameObject::Create(std::string("(singleton) ") + name)->template AddComponent<T>();
    live = made;
    return made;
}
