#pragma once
// What the two box storages share, the temporary material storage and the island storage: the same
// window (a list of boxes, take all, throw all away, room bought for jewels), the same box row and the
// same box window, over their own box records. Each storage class keeps its own texts, prices and
// places; these templates are written against the member names both give:
//   storage window: list, title, info, noItemInfoLabel, the dump-all, take-all and expand buttons and
//     labels, storageItemList (rows with GetItem()), RemoveItem(box*), DoGetTempBox(box&);
//   box row: remainTime, count; box window: list, title, remainTimeInfo, buttonGet, itemList.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "server/AssetInfoClass.h"
#include "social/MailBoxAssetItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/TouchBox.h"

namespace TempStorageParts {

namespace P = ItemWindowParts;

// Hands each entry to the player in order (Util::AddItem); the entries refused keep what did not fit.
// taken[i] tells whether entry i went; the box keeps the rest, in reverse order when asked.
bool TakeAssets(std::vector<AssetInfoClass>& assets, std::vector<bool>* taken, bool reverseLeftovers);

// Seconds to a box's expiry; 0 for a box without one.
int64_t SecondsLeft(const std::string& remainTime);

// ---- building (what the window templates hold)

template <class Owner>
auto Tap(Owner* owner, void (Owner::*handler)()) {
    engine::Ref<Owner> self(owner);
    return [self, handler] {
        if (Owner* o = self.get()) (o->*handler)();
    };
}

inline void RegisterOnce(const std::string& path, engine::Templates::Factory build) {
    if (!engine::Templates::Exists(path)) engine::Templates::Register(path, std::move(build));
}

template <class W>
W* BuildStorage(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, name);
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->template AddComponent<W>();
    w->title = P::Label(body, "Title");
    w->info = P::Label(body, "Info");
    w->noItemInfoLabel = P::Label(body, "NoItemInfo");
    w->list = P::MakeList(body, "Scroll", 6);
    w->dumpAllButton = P::Button(body, "DumpAll", Tap(w, &W::OnClick_DumpAll));
    w->dumpAllLabel = P::Label(w->dumpAllButton->gameObject(), "Label");
    w->getAllButton = P::Button(body, "GetAll", Tap(w, &W::OnClick_GetAll));
    w->getAllLabel = P::Label(w->getAllButton->gameObject(), "Label");
    w->expandStorageBuffon = P::Button(body, "Expand", Tap(w, &W::OnClick_Expand));
    w->expandStorageButtonLabel = P::Label(w->expandStorageBuffon->gameObject(), "Label");
    w->expandStorageAmountLabel = P::Label(w->expandStorageBuffon->gameObject(), "Amount");
    P::Button(body, "Close", [] { MessageBoxManager::Instance()->OnClick_Close(); });
    return w;
}

template <class B>
B* BuildBox(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, name);
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->template AddComponent<B>();
    w->title = P::Label(body, "Title");
    w->remainTimeInfo = P::Label(body, "RemainTimeInfo");
    w->list = P::MakeList(body, "Scroll", 5);
    widgets::Button* get = P::Button(body, "Get", Tap(w, &B::OnClick_Get));
    w->buttonGet = P::Label(get->gameObject(), "Label");
    P::Button(body, "Close", [] { MessageBoxManager::Instance()->OnClick_Close(); });
    return w;
}

// The title, the close button and the line under them, as every box window has them.
void LayOutTop(engine::GameObject* body, const char* line);

// The boxes six to a line under the capacity line, the three buttons at the foot.
template <class W>
W* LayOutStorage(W* w) {
    namespace L = widgets::Layout;
    LayOutTop(WindowAssets::Body(w->gameObject()), "Info");
    L::Place(w->noItemInfoLabel->gameObject(), {0, 0});
    w->list.LayOut(-187.5f, 5.4f, 420, -420, {110, 110});
    L::Place(w->dumpAllButton->gameObject(), {-220, -500}, {200, 70});
    L::Place(w->getAllButton->gameObject(), {0, -500}, {200, 70});
    L::Place(w->expandStorageBuffon->gameObject(), {220, -500}, {200, 70});
    return w;
}

// The box's entries five to a line under its time left (the list at the home its view's reset gives), the
// take button at the foot.
template <class B>
B* LayOutBox(B* w, engine::Vector2 home, engine::Vector2 clipOffset) {
    engine::GameObject* body = WindowAssets::Body(w->gameObject());
    LayOutTop(body, "RemainTimeInfo");
    P::PlaceList(w->list, home, clipOffset, 420, -400, {120, 120}, 600);
    if (engine::GameObject* get = body->FindChild("Get")) widgets::Layout::Place(get, {0, -500}, {240, 80});
    return w;
}

template <class R>
engine::GameObject* BuildRow(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(R::TEMPLATE_NAME, parent);
    auto* row = go->template AddComponent<R>();
    go->template AddComponent<widgets::Sprite>();
    go->template AddComponent<widgets::TouchBox>();
    go->template AddComponent<widgets::Button>()->onClick.push_back(Tap(row, &R::OnClick_Item));
    row->remainTime = P::Label(go, "RemainTime");
    row->count = P::Label(go, "Count");
    return go;
}

// The row template R::TEMPLATE_NAME and the box window's entry rows.
template <class R>
void RegisterRows() {
    RegisterOnce(Util::GetPrefabPath(eGamePrefabType::UI, R::TEMPLATE_NAME), [](engine::GameObject* parent) { return BuildRow<R>(parent); });
    RegisterOnce(Util::GetPrefabPath(eGamePrefabType::UI, MailBoxAssetItem::TEMPLATE_NAME), [](engine::GameObject* parent) {
        return MailBoxAssetItem::Make(parent, MailBoxAssetItem::TEMPLATE_NAME)->gameObject();
    });
}

// ---- the storage window

// The opening texts; both bulk buttons wait for the rows.
template <class W>
void ShowStorage(W& w, const std::string& title, int price) {
    if (widgets::Label* l = w.title.get()) {
        Util::SetTitleFont(l);
        l->SetText(title);
    }
    P::SetText(w.expandStorageButtonLabel, Format::Str("{0}:", Locale::Text("창고 확장")));
    P::SetText(w.dumpAllLabel, Locale::Text("모두 버리기"));
    P::SetText(w.getAllLabel, Locale::Text("모두 받기"));
    if (widgets::Label* l = w.noItemInfoLabel.get()) {
        l->gameObject()->SetActive(true);
        l->SetText("");
    }
    P::SetText(w.expandStorageAmountLabel, ExtensionMethods::ToNumberFormat(price));
    P::SetEnabled(w.dumpAllButton, false);
    P::SetEnabled(w.getAllButton, false);
}

// The shown rows go; W::AddItem makes them again W::ROWS_DELAY later, as every list window does.
template <class W>
void AddRowsLater(W& w, const std::string& invokeName) {
    w.list.Clear();
    w.CancelInvoke(invokeName);
    engine::Ref<W> self(&w);
    w.Invoke(invokeName, W::ROWS_DELAY, [self] {
        if (W* window = self.get()) window->AddItem();
    });
}

// One row of template Row::TEMPLATE_NAME per box, in the order given; then the counts and the list's home.
template <class Row, class W, class Boxes>
void AddRows(W& w, const Boxes& boxes) {
    w.storageItemList.clear();
    for (const auto& box : boxes) {
        engine::GameObject* go = P::MakeRow(w.list, Row::TEMPLATE_NAME);
        auto* row = go ? go->template GetComponent<Row>() : nullptr;
        if (!row) continue;
        row->Init(&w, box);
        w.storageItemList.emplace_back(row);
    }
    w.UpdateInfo();
    w.ResetView();
}

template <class W>
void UpdateStorageInfo(W& w, const std::string& emptyText, int price, int capacity, int maxCount) {
    const bool any = !w.storageItemList.empty();
    P::SetText(w.noItemInfoLabel, any ? "" : emptyText);
    P::SetEnabled(w.dumpAllButton, any);
    P::SetEnabled(w.getAllButton, any);
    P::SetText(w.expandStorageAmountLabel, ExtensionMethods::ToNumberFormat(price));
    P::SetText(w.info, Format::Str("{0}: {1}/{2}", Locale::Text("보유량"), static_cast<int>(w.storageItemList.size()), capacity));
    P::SetEnabled(w.expandStorageBuffon, capacity < maxCount);
    for (const auto& ref : w.storageItemList)
        if (auto* row = ref.get()) row->UpdateInfo();
    if (widgets::Grid* g = w.list.grid.get()) g->Reposition();
}

// Hides the first row that shows the box and drops it from the shown rows.
template <class W, class Box>
void RemoveRow(W& w, const Box* box) {
    if (widgets::Grid* g = w.list.grid.get()) g->Reposition();
    auto& rows = w.storageItemList;
    auto row = std::find_if(rows.begin(), rows.end(), [box](const auto& r) {
        const auto* item = r.get();
        return item && item->GetItem() == box;
    });
    if (row == rows.end()) return;
    if (auto* item = row->get()) item->gameObject()->SetActive(false);
    rows.erase(row);
}

// The boxes from the last row to the first (the oldest first): taken, and removed once empty.
template <class W>
void GetAll(W& w) {
    const auto rows = w.storageItemList;  // RemoveItem edits the list
    for (size_t i = rows.size(); i-- > 0;) {
        auto* row = rows[i].get();
        auto* box = row ? row->GetItem() : nullptr;
        if (box && W::DoGetTempBox(*box)) w.RemoveItem(box);
    }
    w.UpdateInfo();  // the boxes left count what they kept
}

template <class W>
void DumpAll(W& w) {
    const auto rows = w.storageItemList;
    for (size_t i = rows.size(); i-- > 0;)
        if (auto* row = rows[i].get()) w.RemoveItem(row->GetItem());
    if (widgets::Grid* g = w.list.grid.get()) g->Reposition();
}

template <class W>
void AskExpand(W& w, int price) {
    MessageBoxManager::Instance()->Show(&w, eMessageBoxType::NeedAssetQuestion, eAssetType::Jewel, int64_t{price},
                                        Locale::Text("창고 슬롯 확장"), Locale::Text("창고 슬롯을 확장할까요?"),
                                        Locale::Text("취소"), Locale::Text("창고 확장"));
}

// ---- the box row and the box window

template <class Row>
void UpdateRow(Row& row) {
    if (!row.storageItem) return;
    P::SetText(row.remainTime, Format::Str("{0}", Util::GetRemainTimeInfoShortText2(SecondsLeft(row.storageItem->remainTime), true)));
    P::SetText(row.count, std::to_string(row.storageItem->assets.size()));
}

template <class B>
void ShowBox(B& b, const std::string& title) {
    b.list.SetDepthAbove(b.gameObject());
    P::SetText(b.title, title);
    P::SetText(b.buttonGet, Locale::Text("받기"));
    if (b.storageItem)
        P::SetText(b.remainTimeInfo, Format::Str("{0}: {1}", Locale::Text("남은 시간"),
                                                 Util::GetRemainTimeInfoTextType2(SecondsLeft(b.storageItem->remainTime))));
    b.list.Clear();
}

template <class B>
void AddBoxRows(B& b) {
    b.itemList.clear();
    b.entryRows.clear();
    if (!b.storageItem) return;
    for (const AssetInfoClass& entry : b.storageItem->assets) {
        engine::GameObject* go = P::MakeRow(b.list, MailBoxAssetItem::TEMPLATE_NAME);
        auto* row = go ? go->template GetComponent<MailBoxAssetItem>() : nullptr;
        b.entryRows.push_back(row ? b.itemList.size() : SIZE_MAX);  // no row: nothing to hide
        if (!row) continue;
        row->Init(entry, b.list.scrollView.get());
        b.itemList.emplace_back(row);
    }
}

// The take button: what fits goes and its rows hide; an emptied box leaves the storage and the window
// closes with Confirm, else the window stays with what is left.
template <class B, class W>
void TakeBox(B& b, W* storage, bool reverseLeftovers) {
    SoundManager::PlayButtonClick();
    if (!b.storageItem) return;
    std::vector<bool> taken;
    const bool emptied = TakeAssets(b.storageItem->assets, &taken, reverseLeftovers);
    // taken[i] is the box's entry i as it stood, which may be any row after an earlier take: the rows of
    // what went hide, the others follow the leftovers' order.
    std::vector<size_t> kept;
    for (size_t i = 0; i < taken.size() && i < b.entryRows.size(); ++i) {
        if (!taken[i]) {
            kept.push_back(b.entryRows[i]);
            continue;
        }
        if (b.entryRows[i] < b.itemList.size())
            if (MailBoxAssetItem* row = b.itemList[b.entryRows[i]].get()) row->SetActive(false);
    }
    if (reverseLeftovers) std::reverse(kept.begin(), kept.end());
    b.entryRows = std::move(kept);
    if (!emptied) {
        if (widgets::Grid* g = b.list.grid.get()) g->Reposition();
        return;
    }
    b.gameObject()->SetActive(false);
    auto* box = b.storageItem;
    b.storageItem = nullptr;
    if (storage) storage->RemoveItem(box);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

}  // namespace TempStorageParts
