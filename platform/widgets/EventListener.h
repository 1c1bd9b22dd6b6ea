/*
 * Forwards the touch callbacks of one object to lists of functions, so code can react to touches
 * without a class of its own.
 */
#pragma once
// Touch handlers in code for any touchable object: EventListener::Get(go)->onClick.push_back(...).
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "widgets/Handlers.h"
#include "widgets/TouchReceiver.h"

namespace widgets {

class EventListener : public engine::Behaviour, public TouchReceiver {
public:
    std::vector<std::function<void()>> onClick;
    std::vector<std::function<void(bool)>> onPress;
    std::vector<std::function<void(engine::Vector2)>> onDrag;

    // Reuses an existing listener, so all callers add to the same lists; `go` must not be null.
    static EventListener* Get(engine::GameObject* go) {
        auto* l = go->GetComponent<EventListener>();
        return l ? l : go->AddComponent<EventListener>();
    }

    void OnClick() override { CallHandlers(onClick); }
    void OnPress(bool pressed) override { CallHandlers(onPress, pressed); }
    bool OnDrag(engine::Vector2 delta) override {
        // Read before the handlers run, because one of them may clear the list or destroy this
        // listener.
        bool any = !onDrag.empty();
        CallHandlers(onDrag, delta);
        return any;
    }
};

}  // namespace widgets
