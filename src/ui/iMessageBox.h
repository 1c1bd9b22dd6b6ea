#pragma once
// The receiver of a window's result: the window stack calls it when a window it opened closes.
#include "ui/eMessageBoxType.h"

namespace engine {
class GameObject;
}

class iMessageBox {
public:
    virtual ~iMessageBox() = default;
    virtual void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) = 0;
};
