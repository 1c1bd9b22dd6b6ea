/*
 * Shows collected mine rewards as item icons and triggers a save shortly afterwards. Control runs
 * through two delayed steps: Show turns the rewards into item records and schedules ShowItem,
 * which creates the icons and in turn schedules Save. itemList carries the records between the two
 * steps. The button only closes the window.
 */
#include "worldmap/GetIceKingdomMine.h"

#include <string>

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "items/ItemData.h"
#include "itemui/Item.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

void GetIceKingdomMine::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GetIceKingdomMine";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GetIceKingdomMine");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GetIceKingdomMine>();
        engine::Ref<GetIceKingdomMine> self(w);
        w->grid = engine::GameObject::Create("Grid", body)->AddComponent<widgets::Grid>();
        widgets::Button* get = WindowAssets::MakeButton(body, "Get", [self] {
            if (GetIceKingdomMine* s = self.get()) s->OnClick_Get();
        });
        w->ok = WindowAssets::MakeLabel(get->gameObject(), "Label");
        // The collected materials five to a line from the top, the mail button at the foot.
        w->grid->maxPerLine = 5;
        // Starting at x -240, five cells of 120 put the last one at 240, so a full line sits
        // centered in the window. Changing the cell width or the line length means moving the
        // start as well.
        w->grid->cellWidth = 120;
        w->grid->cellHeight = 120;
        widgets::Layout::Place(w->grid->gameObject(), {-240, 200});
        widgets::Layout::Place(get->gameObject(), {0, -300}, {240, 80});
        return go;
    });
}

// Rebuilds the record list from scratch at each opening, so rewards of an earlier collection do
// not show up again. A reward whose id the catalogue does not know is skipped without notice.
void GetIceKingdomMine::Show(const std::vector<AssetInfoClass>& list) {
    itemList.clear();
    if (widgets::Label* l = ok.get()) l->SetText(Locale::Text("메일로 받기"));
    for (const AssetInfoClass& reward : list) {
        ItemInfo::Ptr tmpl = ItemData::Instance()->GetItem(reward.itemID);
        if (!tmpl) continue;
        // Quality and count are written to a copy, which keeps one reward's values off the
        // catalogue's item and apart from another reward with the same id.
        ItemInfo::Ptr record = tmpl->ShallowCopy(true);
        record->itemQuality = reward.itemQuility;
        record->SetData();
        // The count is narrowed to 32 bits, so a reward amount has to stay within 2147483647.
        record->SetItemCount(static_cast<int32_t>(reward.amount));
        itemList.push_back(record);
    }
    // Removes the icons of the previous opening before ShowItem adds new ones to the same grid.
    if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), false);
    engine::Ref<GetIceKingdomMine> self(this);
    Invoke("GetIceKingdomMine.ShowItem", ROWS_DELAY, [self] {
        if (GetIceKingdomMine* w = self.get()) w->ShowItem();
    });
}

void GetIceKingdomMine::ShowItem() {
    widgets::Grid* g = grid.get();
    if (g) {
        for (const ItemInfo::Ptr& record : itemList) {
            engine::GameObject* go = UITemplate::Instantiate(Item::TEMPLATE_NAME, g->gameObject());
            Item* slot = go ? go->GetComponent<Item>() : nullptr;
            if (!slot) continue;
            slot->SetItem(record, false, false, true, false, false);
            slot->SetItemCount(record->count);
        }
        // Runs once after the loop, when all icons are children of the grid and can be arranged
        // together.
        g->Reposition();
    }
    // The collection reaches the server at once, whether or not the window is still open.
    engine::Ref<GetIceKingdomMine> self(this);
    // Scheduled outside the grid check, so a missing grid or an empty reward list still leads to a
    // save.
    Invoke("GetIceKingdomMine.Save", SAVE_DELAY, [self] {
        if (GetIceKingdomMine* w = self.get()) w->Save();
    });
}

void GetIceKingdomMine::Save() { DataManager::Instance()->ForceSaveData(true, false, true); }

// Grants and saves nothing itself; the save is already scheduled by ShowItem and does not depend
// on this tap.
void GetIceKingdomMine::OnClick_Get() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
