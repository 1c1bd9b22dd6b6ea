#pragma once
// How the window stack fills the window it has just opened: the window's behaviour implements the Show
// of its kind with exactly the argument list the stack passes (texts by const reference, items as
// ItemInfo::Ptr, other records by pointer, lists by const reference), for example
//
//   class SimpleOK : public engine::Behaviour, public iWindowShow<const std::string&> { ... };
//   class ItemReinforce : public engine::Behaviour, public iWindowShow<std::shared_ptr<ItemInfo>, bool, bool> {...};
//
// and the stack looks for that form among the components of the window object. A window object without
// it opens unfilled, which is what a kind whose window is not built yet does.
#include "engine/GameObject.h"

template <class... Args>
class iWindowShow {
public:
    virtual ~iWindowShow() = default;
    virtual void Show(Args... args) = 0;
};

// The component of `window` that takes this argument list, or null.
template <class... Args>
iWindowShow<Args...>* FindWindowShow(const engine::GameObject* window) {
    if (!window) return nullptr;
    for (const auto& c : window->components())
        if (auto* w = dynamic_cast<iWindowShow<Args...>*>(c.get())) return w;
    return nullptr;
}
