#pragma once
// For a reply or a timer that ends one window of the stack: closes the top window only when it is that
// window, so that a late answer never closes or confirms another one opened meanwhile. False when the
// window was not on top (closed already, or under another one).
#include "ui/eMessageBoxType.h"

namespace engine {
class GameObject;
}

bool CloseOwnMessageBox(eMessageBoxType own, eMessageBoxResult result);
bool CloseOwnMessageBox(const engine::GameObject* own, eMessageBoxResult result);  // by the window's object
