#pragma once
// Touch handlers in code for any touchable object: EventListener::Get(go)->onClick.push_back(...).
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "widgets/TouchReceiver.h"

namespace widgets {

class EventListener : public engine::Behaviour, public TouchReceiver {
public:
    std::vector<std::function<void()>> onClick;
    std::vector<std::function<void(bool)>> onPress;
    std::vector<std::function<void(engine::Vector2)>> onDrag;

    static EventListener* Get(engine::GameObject* go) {
        auto* l = go->GetComponent<EventListener>();
        return l ? l : go->AddComponent<EventListener>();
    }

    void OnClick() override {
        auto handlers = onClick;
        for (auto& fn : handlers)
            if (fn) fn();
    }
    void OnPress(bool pressed) override {
        auto handlers = onPress;
        for (auto& fn : handlers)
            if (fn) fn(pressed);
    }
    bool OnDrag(engine::Vector2 delta) override {
        auto handlers = onDrag;
        for (auto& fn : handlers)
            if (fn) fn(delta);
        return !handlers.empty();
    }
};

}  // namespace widgets
