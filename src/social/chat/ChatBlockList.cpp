/*
 * Lists the blocked players in a window of pooled rows and lets each be unblocked or looked up.
 * Show returns the rows of the last opening to the pool and, after a delay, AddItem takes new ones
 * from it, one for each entry of BlockListManager. A row starts hidden, shows itself a little
 * later and has the window lay out its grid again, as it also does after an unblock. poiList holds
 * the pool entries until the next Show gives them back.
 */
#include "social/chat/ChatBlockList.h"

#include "core/AssetVocabulary.h"
#include "core/Locale.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void ChatBlockListItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ChatBlockListItem>();
        engine::Ref<ChatBlockListItem> self(row);
        widgets::Button* icon = P::Button(go, "Portrait", [self] {
            if (ChatBlockListItem* r = self.get()) r->OnClick_UserInfo();
        });
        row->portrait = icon->gameObject()->GetComponent<widgets::Sprite>();
        row->nickname = P::Label(go, "Nickname");
        row->nickname->SetSupportEncoding(false);  // a nickname is what the player typed, never colour codes
        row->date = P::Label(go, "Date");
        widgets::Button* unblock = P::Button(go, "ButtonUnblock", [self] {
            if (ChatBlockListItem* r = self.get()) r->OnClick_Unblock();
        });
        row->buttonUnblockText = P::Label(unblock->gameObject(), "Label");
        return go;
    });
}

// Rows come from the pool and may have served another player, so the portrait and all the texts
// are set anew here.
void ChatBlockListItem::Init(ChatBlockList* window, const BlockListInfo& entry) {
    parent = window;
    info = entry;
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(info.portrait));
    P::SetText(nickname, info.nickname);
    P::SetText(date, info.date);
    P::SetText(buttonUnblockText, Locale::Text("해제"));
    // AddItem has just made the row active; it is hidden again until the timer below runs out.
    gameObject()->SetActive(false);
    engine::Ref<ChatBlockListItem> self(this);
    // Shown a moment later, when the grid is laid out with it.
    if (ChatBlockList* w = window) {
        engine::Ref<ChatBlockList> owner(w);
        // The timer runs on the window, not on the row, so the CancelInvoke in Show drops it too
        // and an old timer doesn't turn on a row already given back to the pool. Row and window
        // are both held as Refs and checked, since either may be gone by then.
        w->Invoke("ChatBlockListItem.SetActive", SHOW_DELAY, [self, owner] {
            if (ChatBlockListItem* r = self.get()) r->gameObject()->SetActive(true);
            if (ChatBlockList* o = owner.get()) o->GridReposition();
        });
    }
}

void ChatBlockListItem::OnClick_UserInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, info.userNo);
}

void ChatBlockListItem::OnClick_Unblock() {
    SoundManager::PlayButtonClick();
    // The player leaves the block list at once, but the pool entry stays in poiList, so the row is
    // given back at the next Show like the rest; until then Rows skips it because it is inactive.
    BlockListManager::Instance()->RemoveBlockList(info.userNo);
    gameObject()->SetActive(false);
    if (ChatBlockList* w = parent.get()) w->GridReposition();
}

void ChatBlockList::RegisterTemplate() {
    ChatBlockListItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ChatBlockList";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ChatBlockList");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ChatBlockList>();
        w->title = P::Label(body, "Title");
        w->list = P::MakeList(body, "Scroll", 1);
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void ChatBlockList::Show() {
    list.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("차단 리스트 관리"));
    }
    // poiList is emptied as soon as its entries are back in the pool, so none of them is returned
    // twice.
    for (const auto& poi : poiList) PoolingManager::Instance()->ReturnInPooling(poi);
    poiList.clear();
    list.Clear();
    CancelInvoke();
    engine::Ref<ChatBlockList> self(this);
    Invoke("ChatBlockList.AddItem", ROWS_DELAY, [self] {
        if (ChatBlockList* w = self.get()) w->AddItem();
    });
}

void ChatBlockList::AddItem() {
    engine::GameObject* parent = list.GridObject();
    if (!parent) return;
    for (const BlockListInfo& entry : BlockListManager::Instance()->GetBlockList()) {
        auto poi = PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::UI, ChatBlockListItem::TEMPLATE_NAME);
        engine::GameObject* go = poi ? poi->go.get() : nullptr;
        ChatBlockListItem* row = go ? go->GetComponent<ChatBlockListItem>() : nullptr;
        // An entry without a usable row is passed over; the others still get theirs.
        if (!row) continue;
        poi->SetParent(&parent->transform());
        go->transform().SetLocalScale({1, 1, 1});
        go->SetActive(true);
        row->Init(this, entry);
        // Moved last, as `poi` is still needed above to set the parent.
        poiList.push_back(std::move(poi));
    }
    GridReposition();
    list.ResetView({0, 0, 0}, {0, 0});
}

void ChatBlockList::GridReposition() {
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
}

std::vector<ChatBlockListItem*> ChatBlockList::Rows() const {
    std::vector<ChatBlockListItem*> rows;
    for (const auto& poi : poiList)
        if (engine::GameObject* go = poi->go.get(); go && go->activeSelf())
            if (auto* r = go->GetComponent<ChatBlockListItem>()) rows.push_back(r);
    return rows;
}
