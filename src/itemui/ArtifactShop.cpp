/*
 * Builds the artifact shop window and fills it with a row for each artifact the player has yet to
 * buy, or shows a notice in place of the list when there is none. Show resets the window at once
 * but delays the rows, and delays the guide arrow a little longer because it points at the first
 * row. A finished purchase comes back from its row through UpdateGrid, which hides that row and
 * works out again whether the list or the notice is shown.
 */
#include "itemui/ArtifactShop.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ArtifactShopItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void ArtifactShop::RegisterTemplate() {
    ArtifactShopItem::RegisterTemplate();
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ArtifactShop",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "ArtifactShop");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<ArtifactShop>();
                                    w->title = P::Label(body, "Title");
                                    w->content = P::Label(body, "Content");
                                    w->info = P::Label(body, "Info");
                                    w->panel = P::MakeList(body, "ScrollView", 1);
                                    namespace L = widgets::Layout;
                                    L::Place(w->title->gameObject(), {0, 560}, {400, 60});
                                    L::Place(w->content->gameObject(), {0, 490}, {640, 40});
                                    L::Place(w->info->gameObject(), {0, 0}, {640, 80});
                                    P::PlaceList(w->panel, {0, 0}, {0, 0}, 450, -480, {680, 160});
                                    return go;
                                });
}

void ArtifactShop::Show() {
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("유물 상점"));
    P::SetText(info, Locale::Text("현재 더 이상 구매 가능한 유물 아이템이 없습니다."));
    panel.SetDepthAbove(gameObject());
    UpdateInfo();
    panel.Clear();
    itemList.clear();
    engine::Ref<ArtifactShop> self(this);
    // Drops the calls still pending from an earlier Show. AddItem empties itemList but not the
    // panel, so two pending calls would put the rows in twice.
    CancelInvoke();
    Invoke("AddItem", 0.1f, [self] {
        if (ArtifactShop* s = self.get()) s->AddItem();
    });
    // Has to fire later than AddItem, since ShowQuestArrow finds its target in itemList and gives
    // up when that is empty.
    Invoke("ShowQuestArrow", 0.5f, [self] {
        if (ArtifactShop* s = self.get()) s->ShowQuestArrow();
    });
}

void ArtifactShop::UpdateInfo() {
    const DataManager* data = DataManager::Instance();
    // Missing player data counts as nothing left, so the notice shows and the panel is hidden.
    const bool left =
        data->userData && !data->userData->userArtifactData.GetUnPurchasedArtifactList().empty();
    if (widgets::Panel* p = panel.panel.get()) p->gameObject()->SetActive(left);
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(!left);
}

void ArtifactShop::AddItem() {
    itemList.clear();
    if (UserData* user = DataManager::Instance()->userData.get()) {
        for (UserArtifactInfo* artifact : user->userArtifactData.GetUnPurchasedArtifactList()) {
            engine::GameObject* go = P::MakeRow(panel, ArtifactShopItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<ArtifactShopItem>() : nullptr;
            if (!row) continue;
            row->Init(this, artifact);
            itemList.emplace_back(row);
        }
    }
    panel.ResetView({0, 0, 0}, {0, 0});
}

// Called by a row from inside its own click handler, once the artifact is bought. The row is
// hidden rather than destroyed, so it is still there when control returns to that handler, and it
// stays in itemList.
void ArtifactShop::UpdateGrid(ArtifactShopItem* row) {
    if (row) row->gameObject()->SetActive(false);
    if (widgets::Grid* g = panel.grid.get()) g->Reposition();
    UpdateInfo();
}

void ArtifactShop::ShowQuestArrow() {
    // The empty check also protects front() below, which needs at least one element.
    if (MissionManager::GetCurrentMissionID() != eMissionID::ArtifactPurchase || itemList.empty()) return;
    if (ArtifactShopItem* first = itemList.front().get())
        if (widgets::Button* b = first->buttonFrame.get())
            SelectArrow::DoShow(b->gameObject(), GUIDE_ARROW_DEPTH);
}
