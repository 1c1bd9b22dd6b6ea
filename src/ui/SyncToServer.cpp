#include "ui/SyncToServer.h"

#include "battle/GameManager.h"
#include "ui/MessageBoxManager.h"

void SyncToServer::Show() {
    show = true;
    GameManager::inited = false;
    GameManager::Instance()->pause = true;
}

void SyncToServer::Close() {
    Invoke("Close", CLOSE_DELAY, [this] {
        GameManager::inited = true;
        GameManager::Instance()->pause = false;
        show = false;
        if (MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::SyncToServer))
            MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    });
}
