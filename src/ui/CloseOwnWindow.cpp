/*
 * Compares the top of the window stack with the expected window, by type or by object, before
 * passing the result to CloseMessageBox.
 */
#include "ui/CloseOwnWindow.h"

#include "ui/MessageBoxManager.h"

bool CloseOwnMessageBox(eMessageBoxType own, eMessageBoxResult result) {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (!stack->GetCurrentMessageBoxObject() || stack->GetCurrentMessageBoxType() != own) return false;
    stack->CloseMessageBox(result);
    return true;
}

bool CloseOwnMessageBox(const engine::GameObject* own, eMessageBoxResult result) {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // Null is refused first, so it cannot match an empty stack.
    if (!own || stack->GetCurrentMessageBoxObject() != own) return false;
    stack->CloseMessageBox(result);
    return true;
}
