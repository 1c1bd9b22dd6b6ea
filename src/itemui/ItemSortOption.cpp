/*
 * Keeps a working copy of six flags between the stored sort option and the toggles of the window.
 * Show loads the copy, Reset blanks the toggles and schedules UpdateToggles, which draws the copy.
 * A tap changes the copy first and redraws from it, while OnClick_Save reads the toggles back,
 * stores the flags and sorts. One index from 0 to 5 ties a toggle, its label and its flag
 * together: 0 and 1 are the order, 2 to 5 the sort key.
 */
#include "itemui/ItemSortOption.h"

#include <vector>

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Toggle.h"
#include "worldmap/WorldMap.h"

namespace P = ItemWindowParts;

void ItemSortOption::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ItemSortOption",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "ItemSortOption");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<ItemSortOption>();
                                    // The callbacks hold a Ref and test get() when they run, so a
                                    // tap that arrives after the window is gone does nothing.
                                    engine::Ref<ItemSortOption> self(w);
                                    w->title = P::Label(body, "Title");
                                    for (int i = 0; i < 6; ++i) {
                                        w->optionToggle[i] = P::Toggle(body, std::to_string(i), [self, i] {
                                            if (ItemSortOption* s = self.get()) s->OnClick_Toggle(i);
                                        });
                                        w->optionLabel[i] = P::Label(w->optionToggle[i]->gameObject(), "Label");
                                    }
                                    widgets::Button* b = P::Button(body, "ButtonOK", [self] {
                                        if (ItemSortOption* s = self.get()) s->OnClick_Save();
                                    });
                                    w->ok = P::Label(b->gameObject(), "Label");
                                    // The two orders side by side over the four sort keys, two to a line; OK under them.
                                    std::vector<engine::GameObject*> toggles;
                                    for (const auto& t : w->optionToggle) toggles.push_back(t->gameObject());
                                    for (engine::GameObject* t : toggles) widgets::Layout::Size(t, {260, 70});
                                    widgets::Layout::Cells(toggles, {-150, 160}, {300, 100}, 2);
                                    P::PlaceAll(body, {{"Title", {0, 280}, {400, 60}}, {"ButtonOK", {0, -200}, {220, 72}}});
                                    return go;
                                });
}

void ItemSortOption::Show() {
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 정렬 옵션"));
    // The position in this list is the position in the stored flags, so swapping two names would
    // change what an already saved option appears to mean.
    const std::string names[6] = {Locale::Text("내림차순"), Locale::Text("올림차순"), Locale::Text("아이템 종류"), Locale::Text("품질 등급"), Locale::Text("강화 레벨"), Locale::Text("잠금 설정")};
    for (int i = 0; i < 6; ++i) P::SetText(optionLabel[i], names[i]);
    P::SetText(ok, Locale::Text("설정"));
    options = DataManager::Instance()->GetItemSortOption();
    Reset();
}

// The flags are drawn by a delayed call of 0 seconds, not directly, so the toggles stay blank
// until it runs.
void ItemSortOption::Reset() {
    for (const auto& t : optionToggle)
        if (widgets::Toggle* toggle = t.get()) toggle->Set(false, false);
    engine::Ref<ItemSortOption> self(this);
    Invoke("UpdateToggles", 0, [self] {
        if (ItemSortOption* s = self.get()) s->UpdateToggles();
    });
}

void ItemSortOption::UpdateToggles() {
    for (size_t i = 0; i < optionToggle.size(); ++i)
        if (widgets::Toggle* toggle = optionToggle[i].get()) toggle->Set(options[i], false);
}

void ItemSortOption::OnClick_Toggle(int p) {
    if (p < 0 || p >= 6) return;
    // The two order flags flip as a pair, so they stay opposite if they were loaded opposite.
    // Tapping the order already chosen switches to the other one: {true, false} becomes {false,
    // true} whichever of the two was tapped.
    if (p <= 1) {
        options[0] = !options[0];
        options[1] = !options[1];
    } else {
        // Clearing the four keys before setting one leaves a single key on; tapping the key
        // already chosen keeps it.
        for (int i = 2; i < 6; ++i) options[i] = false;
        options[p] = true;
    }
    UpdateToggles();
}

void ItemSortOption::OnClick_Save() {
    for (size_t i = 0; i < optionToggle.size(); ++i)
        if (widgets::Toggle* toggle = optionToggle[i].get()) options[i] = toggle->value();
    // The flags are stored before the sort, so a sort that reads the stored option finds the new
    // one.
    DataManager::Instance()->SaveItemSortOption(options);
    // One container is sorted here: the storage while the world map is shown, otherwise the bag.
    if (WorldMap::IsShow())
        StorageManager::Instance()->Sort();
    else
        InventoryManager::Instance()->Sort();
    MessageBoxManager::Instance()->OnClick_Close();
}
