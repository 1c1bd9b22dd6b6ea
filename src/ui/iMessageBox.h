#pragma once
// The receiver of a window's result: the window stack calls it after the window it opened has closed,
// with the window's kind, the result and the window object (to read what the player chose or typed).
//
// A receiver that is gone before its window closes is never called: the stack holds it through the life
// token below, never through a bare pointer alone.
#include <memory>

#include "ui/eMessageBoxType.h"

namespace engine {
class GameObject;
}

class iMessageBox {
public:
    iMessageBox() : life_(std::make_shared<char>(0)) {}
    iMessageBox(const iMessageBox&) : life_(std::make_shared<char>(0)) {}
    iMessageBox& operator=(const iMessageBox&) { return *this; }
    virtual ~iMessageBox() = default;

    virtual void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) = 0;

    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_;  // expires with the receiver
};
