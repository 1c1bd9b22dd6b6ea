/*
 * Keeps the row of hero portraits and which of them is selected. Show empties the list and builds
 * it 0.1 s later, then selects the first row, which loads its hero into the window. After that the
 * window calls in to move the selection, refresh marks or ask whether the pointer lies on the
 * list. Rows are held as Refs, so each loop tests that its row still exists.
 */
#include "heroes/CharacterInventoryList.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "heroes/CharacterInventoryItem.h"
#include "player/DataManager.h"
#include "player/UserCharacterData.h"
#include "player/UserData.h"
#include "widgets/Grid.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/UICamera.h"

namespace P = ItemWindowParts;

CharacterInventoryList* CharacterInventoryList::Create(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, "CharacterInventoryList");
    auto* l = go->AddComponent<CharacterInventoryList>();
    l->container = P::Object(go, "Container");
    l->list = P::MakeList(l->container.get(), "List", 100);
    // One line of portraits along the window's bottom, scrolled sideways; the touch area of the list is its
    // scroll view's, so a touch between portraits drags the list and swipes there leave the hero alone.
    l->container->transform().SetLocalPosition({0, -420, 0});
    // ResetView's clip offset of 278 brings this view onto the screen's width; the portraits leave a gap at
    // the view's middle, where a touch takes the list itself.
    l->list.panel->baseClipRegion = {-278, 0, 720, 120};
    l->list.scrollView->movement = widgets::ScrollView::Movement::Horizontal;
    l->list.grid->cellWidth = 100;
    l->list.GridObject()->transform().SetLocalPosition({-250, 0, 0});
    l->containerBox = l->list.panel->gameObject()->AddComponent<widgets::TouchBox>();
    l->containerBox->size = {720, 120, 1};
    // The container starts hidden, and IsShow reads this same active state, so no separate flag
    // has to be kept in step.
    l->container->SetActive(false);
    return l;
}

void CharacterInventoryList::Show() {
    P::SetActive(container, true);
    heroList.clear();
    list.Clear();
    // Drops a build still pending from an earlier Show, so opening twice within 0.1 s fills the
    // list once.
    CancelInvoke();
    engine::Ref<CharacterInventoryList> self(this);
    Invoke("AddHeroList", 0.1f, [self] {
        if (CharacterInventoryList* s = self.get()) s->AddHeroList();
    });
}

void CharacterInventoryList::Hide() {
    // Without this, a build scheduled just before closing would still run and load a hero into the
    // closed window.
    CancelInvoke();
    P::SetActive(container, false);
}

bool CharacterInventoryList::IsShow() const { return P::IsActive(container); }

bool CharacterInventoryList::IsPosInBox() const {
    widgets::TouchBox* box = containerBox.get();
    // The swipe handler ignores swipes for which this is true, so a hidden list or a missing touch
    // box switches swiping off altogether.
    if (!IsShow() || !box) return true;
    const auto cameras = widgets::UICamera::list();
    engine::Camera* camera = cameras.empty() ? nullptr : cameras.front()->camera();
    if (!camera) return false;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return box->ContainsWorld(camera->ScreenToWorldPoint({mouse.x, mouse.y, 0}));
}

void CharacterInventoryList::AddHeroList() {
    heroList.clear();
    list.Clear();
    UserData* user = DataManager::Instance()->userData.get();
    engine::GameObject* holder = list.GridObject();
    if (!user || !holder) return;
    for (UserCharacterInfo* h : user->userCharacterData.GetAllPurchasedCharacterListForCharacterInventory(true, false)) {
        CharacterInventoryItem* row = CharacterInventoryItem::Create(holder);
        row->Init(h);
        heroList.emplace_back(row);
    }
    // SetSelect(true) also loads the hero through SetCharacterInventory; this is how the window
    // gets its first hero after opening.
    if (!heroList.empty())
        if (CharacterInventoryItem* first = heroList.front().get()) first->SetSelect(true);
    // -1 is below 8 and so means the start of the list.
    ResetView(-1);
}

void CharacterInventoryList::ResetView(int focusIndex) {
    // The first eight rows, index 0 to 7, share the start position; scrolling begins with index 8.
    if (focusIndex < 8) {
        list.ResetView({0, -0.4594822f, 0}, {278, 0});
        return;
    }
    widgets::Grid* g = list.grid.get();
    const float offset = (g ? g->cellWidth : 0.0f) * static_cast<float>(focusIndex);
    const float limit = static_cast<float>(heroList.size()) * 40.72222f;
    // The list moves left while the clip offset moves right by the same amount, so the two always
    // add up to 278. With 20 heroes, a cell width of 100 and index 10, the offset of 1000 is cut
    // to the limit of about 814.4, giving x -814.4 and clip 1092.4. With 30 heroes and index 8
    // nothing is cut: x -800 and clip 1078.
    list.ResetView({-std::clamp(offset, 0.0f, limit), -0.4594822f, 0}, {std::clamp(offset + 278, 0.0f, limit + 278), 0});
}

void CharacterInventoryList::UpdateInfo() {
    for (const auto& ref : heroList)
        if (CharacterInventoryItem* row = ref.get()) row->UpdateInfo();
}

void CharacterInventoryList::UpdateNewIcon() {
    for (const auto& ref : heroList)
        if (CharacterInventoryItem* row = ref.get()) row->UpdateNewIcon();
}

void CharacterInventoryList::SetUnselect() {
    for (const auto& ref : heroList)
        if (CharacterInventoryItem* row = ref.get()) row->SetUnselect();
}

// A hero without a row changes neither the selection nor the scroll position.
void CharacterInventoryList::SetSelectHero(UserCharacterInfo* hero) {
    int index = 0;
    for (const auto& ref : heroList) {
        CharacterInventoryItem* row = ref.get();
        if (row && row->hero == hero) {
            row->SetSelect(false);
            ResetView(index);
            return;
        }
        // Rows that no longer exist are counted too, so the index stays the row's place in
        // heroList, which is what ResetView scrolls by.
        ++index;
    }
}

CharacterInventoryItem* CharacterInventoryList::GetSelectedHeroInventoryItem() const {
    for (const auto& ref : heroList)
        if (CharacterInventoryItem* row = ref.get(); row && row->IsSelected()) return row;
    return nullptr;
}

UserCharacterInfo* CharacterInventoryList::GetSelectedHero() const {
    CharacterInventoryItem* row = GetSelectedHeroInventoryItem();
    return row ? row->hero : nullptr;
}
