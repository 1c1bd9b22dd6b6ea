/*
 * Rebuilds the account rows of one server. Init clears the old rows and schedules AddItem, which
 * fetches the entries, makes a row for each, sizes the frame and lays out the grid at once and
 * again 0.1 s later.
 */
#include "core/ServerAccountList.h"

#include "core/ServerAccountItem.h"
#include "core/ServerAccountManager.h"
#include "core/UtilScene.h"
#include "ui/UITemplate.h"
#include "widgets/Grid.h"
#include "widgets/Sprite.h"

void ServerAccountList::Init(int s) {
    server = s;
    if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), false);
    accountList.clear();
    // Drops a build still pending, so that two Init calls within 0.1 s do not add the rows twice.
    CancelInvoke("AddItem");
    Invoke("AddItem", 0.1f, [this] { AddItem(); });
}

void ServerAccountList::AddItem() {
    serverAccountInfo = ServerAccountManager::Instance()->GetSreverAccountList(server);
    const int count = static_cast<int>(serverAccountInfo.size());
    for (const ServerAccountInfo& entry : serverAccountInfo) {
        widgets::Grid* g = grid.get();
        engine::GameObject* row = UITemplate::Instantiate(ROW_TEMPLATE, g ? g->gameObject() : nullptr);
        if (!row) continue;
        if (ServerAccountItem* item = row->GetComponent<ServerAccountItem>()) {
            item->Init(server, entry, count);
            accountList.emplace_back(item);
        }
    }
    // Three entries give 2 * 45 + 75 = 165; six or more give 300.
    if (widgets::Sprite* f = frame.get()) f->SetHeight(FrameHeight(count));
    Reposition();
    CancelInvoke("Reposition");
    Invoke("Reposition", 0.1f, [this] { Reposition(); });
}

void ServerAccountList::SetShow(bool show) {
    gameObject()->SetActive(show);
    Reposition();
}

void ServerAccountList::Reposition() {
    if (widgets::Grid* g = grid.get()) g->Reposition();
}
