#include "ui/MessageBoxManager.h"

#include "battle/GameManager.h"
#include "ui/SyncToServer.h"

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType type) {
    stack_.push_back({type, caller});
    if (type == eMessageBoxType::SyncToServer) SyncToServer::Instance()->Show();
}

void MessageBoxManager::CloseMessageBox(eMessageBoxResult result) {
    if (stack_.empty()) return;
    Entry top = stack_.back();
    stack_.pop_back();
    if (stack_.empty()) GameManager::Instance()->pause = false;
    if (top.caller) top.caller->OnResult(top.type, result, nullptr);
}

bool MessageBoxManager::IsShowMessageBox(eMessageBoxType type) const {
    return !stack_.empty() && stack_.back().type == type;
}
