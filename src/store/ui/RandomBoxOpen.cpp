/*
 * Runs the two result windows for random goods. RandomBoxOpen receives an item that is already
 * rolled, mails it at once with its full roll data and may save shortly after.
 * RandomMaterialBoxOpen picks a content table by store item, rolls the counts itself, mails the
 * results in two parts, then fills its grid and saves. The mail carries the goods, so the get
 * buttons only close the window. In both, the save runs on a timer started after the mail is sent.
 */
#include "store/ui/RandomBoxOpen.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilReward.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "itemui/Item.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "store/StoreInfo.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;
using ID = eStoreItemID;
using Q = eItemQuality;

namespace {

struct Content {
    int item;
    Q quality;
    int from, to;  // count drawn in [from, to)
};

// The tables are fixed apart from the counts: a box yields each of its rows once, and only the
// amount is random. An id that is not a material box gets the empty list, which leads to no rows.
const std::vector<Content>& ContentsOf(ID id) {
    static const std::vector<Content> a = {{42, Q::S, 3, 10}, {43, Q::S, 3, 10}, {44, Q::S, 3, 10},
                                           {45, Q::S, 3, 10}, {46, Q::S, 3, 10}, {10042, Q::S, 3, 10}};
    static const std::vector<Content> b = {{42, Q::S, 30, 60},    {10048, Q::S, 20, 60}, {10049, Q::S, 20, 60},
                                           {10050, Q::S, 20, 60}, {10051, Q::S, 20, 60}, {10052, Q::S, 20, 60}};
    static const std::vector<Content> c = {{10058, Q::A, 200, 500}, {10063, Q::A, 50, 150}, {10059, Q::A, 100, 250},
                                           {10061, Q::A, 150, 400}, {10060, Q::S, 20, 60},  {10062, Q::S, 30, 80}};
    static const std::vector<Content> none;
    switch (id) {
        case ID::RandomMaterialBoxA: return a;
        case ID::RandomMaterialBoxB: return b;
        case ID::RandomMaterialBoxC: return c;
        default: return none;
    }
}

// Copies just what a stack of materials needs. A single rolled item also carries its
// reinforcement, seeds and special ability, which RandomBoxOpen::Show adds itself.
AssetInfoClass Entry(const ItemInfo& item) {
    AssetInfoClass a;
    a.assetType = eAssetType::Item;
    a.itemID = item.itemID;
    a.itemQuility = item.itemQuality;
    a.amount = item.count;
    return a;
}

}  // namespace

// ---- one rolled item

bool RandomBoxOpen::NeedsSave(const ItemInfo& rolled, int draw) {
    // A plain +12 item with draw 2 is not saved at once; the same item with draw 0 is, and a +30
    // item is saved on any draw.
    return rolled.IsJewel() || rolled.reinforceLevel == 30 || draw == 0;
}

void RandomBoxOpen::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "RandomBoxOpen";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "RandomBoxOpen");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<RandomBoxOpen>();
        engine::Ref<RandomBoxOpen> self(w);
        w->itemName = WindowAssets::MakeLabel(body, "ItemName");
        if (engine::GameObject* slot = UITemplate::Instantiate(Item::TEMPLATE_NAME, body)) w->item = slot->GetComponent<Item>();
        widgets::Button* get = WindowAssets::MakeButton(body, "ButtonGet", [self] {
            if (RandomBoxOpen* r = self.get()) r->OnClick_Get();
        });
        w->ok = WindowAssets::MakeLabel(get->gameObject(), "Label");
        // The item with its name under it, and the mail button at the bottom.
        namespace L = widgets::Layout;
        if (Item* slot = w->item.get()) L::Place(slot->gameObject(), {0, 120});
        L::Place(w->itemName->gameObject(), {0, -10}, {560, 50});
        L::Place(get->gameObject(), {0, -180}, {260, 72});
        return go;
    });
}

void RandomBoxOpen::Show(ItemInfo::Ptr rolled) {
    shown = std::move(rolled);
    // Without an item nothing is mailed and no save is scheduled.
    if (!shown) return;
    P::SetText(itemName, shown->GetItemNameBBCode(false));
    if (Item* slot = item.get()) slot->SetItem(shown, false, false, true, false, false);
    P::SetText(ok, Locale::Text("메일로 받기"));
    AssetInfoClass entry = Entry(*shown);
    // One item is mailed whatever count the rolled record holds.
    entry.amount = 1;
    // These fields identify the exact roll. Without them the mailed item would lack the level,
    // seeds and ability of the one shown here.
    entry.reinforce = shown->reinforceLevel;
    entry.randomSeed = shown->randomSeed;
    entry.randomSeed2 = shown->randomSeed2;
    entry.itemSpecialAbility = shown->itemSpecialAbility;
    Util::SendMail(shown->GetItemName(false), entry);
    engine::Ref<RandomBoxOpen> self(this);
    // The mail has already been sent when the timer starts, so the save comes after it.
    Invoke("RandomBoxOpen.Save", SAVE_DELAY, [self] {
        if (RandomBoxOpen* r = self.get()) r->Save();
    });
}

void RandomBoxOpen::Save() {
    // Range excludes its upper bound, so the draw is 0, 1 or 2. A null item is tested first
    // because NeedsSave dereferences it.
    if (shown && NeedsSave(*shown, engine::Random::Range(0, 3))) DataManager::Instance()->ForceSaveData(false, false, false);
}

void RandomBoxOpen::OnClick_Get() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

// ---- a material box

void RandomMaterialBoxOpen::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "RandomMaterialBoxOpen";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "RandomMaterialBoxOpen");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<RandomMaterialBoxOpen>();
        engine::Ref<RandomMaterialBoxOpen> self(w);
        w->list = P::MakeList(body, "Grid", 3);
        widgets::Button* get = WindowAssets::MakeButton(body, "ButtonGet", [self] {
            if (RandomMaterialBoxOpen* r = self.get()) r->OnClick_Get();
        });
        w->ok = WindowAssets::MakeLabel(get->gameObject(), "Label");
        return go;
    });
}

// Rebuilds itemList from storeItemID, which therefore has to be set first. An id that ItemData
// does not know is skipped, so the list can be shorter than its table.
void RandomMaterialBoxOpen::SetItemList() {
    itemList.clear();
    for (const Content& c : ContentsOf(storeItemID)) {
        ItemInfo::Ptr item = ItemData::Instance()->GetItem(static_cast<eItemID>(c.item), true);
        if (!item) continue;
        item->itemQuality = c.quality;
        // The upper bound is excluded: a row with 3, 10 gives 3 to 9 pieces, and one with 200, 500
        // gives 200 to 499.
        item->count = engine::Random::Range(c.from, c.to);
        itemList.push_back(item);
    }
}

void RandomMaterialBoxOpen::Show(StoreInfo* storeItem) {
    P::SetText(ok, Locale::Text("메일로 받기"));
    // A null offer falls back to Max, which has no table, so the list stays empty.
    storeItemID = storeItem ? storeItem->storeItemID : ID::Max;
    SetItemList();
    const std::string title = storeItem ? storeItem->GetItemTitle(true) : std::string();
    std::vector<AssetInfoClass> first, second;
    // The first three items go into one mail and the rest into a second: six contents split 3 and
    // 3, five split 3 and 2.
    for (size_t i = 0; i < itemList.size(); ++i) (i < 3 ? first : second).push_back(Entry(*itemList[i]));
    Util::SendMail(title, first);
    Util::SendMail(title, second);
    list.Clear();
    // Drops a ShowItem still pending from an earlier Show, which would otherwise add the rows
    // twice.
    CancelInvoke();
    engine::Ref<RandomMaterialBoxOpen> self(this);
    Invoke("RandomMaterialBoxOpen.ShowItem", SHOW_DELAY, [self] {
        if (RandomMaterialBoxOpen* r = self.get()) r->ShowItem();
    });
}

// Shows the very records that were mailed, with no new roll, so the counts on screen match the
// mail.
void RandomMaterialBoxOpen::ShowItem() {
    for (const ItemInfo::Ptr& content : itemList) {
        engine::GameObject* go = P::MakeRow(list, Item::TEMPLATE_NAME);
        Item* slot = go ? go->GetComponent<Item>() : nullptr;
        if (!slot) continue;
        go->transform().SetLocalScale({1, 1, 1});
        slot->SetItem(content, false, false, true, false, false);
        slot->SetItemCount(content->count);
    }
    // The rows are laid out once, after the last has been added.
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
    // Starts counting only when the rows appear, so the save comes about 1.5 s after Show: 0.1 s
    // plus 1.4 s. It uses nothing of the window, so no reference is captured.
    Invoke("RandomMaterialBoxOpen.Save", SAVE_DELAY, [] { DataManager::Instance()->ForceSaveData(false, false, false); });
}

void RandomMaterialBoxOpen::OnClick_Get() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
