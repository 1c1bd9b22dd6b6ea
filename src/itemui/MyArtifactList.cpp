/*
 * Shows either a scroll list of unplaced artifacts or a notice that there are none. Show prepares
 * the window and clears the old rows, then leaves the filling to AddItem and the mission arrow to
 * ShowQuestArrow, both on short timers. The artifactList references made by AddItem serve the
 * arrow and the search for the selected row.
 */
#include "itemui/MyArtifactList.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/MyArtifactItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void MyArtifactList::RegisterTemplate() {
    // AddItem makes its rows by this template name, so the row template is registered along with
    // the window.
    MyArtifactItem::RegisterTemplate();
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "MyArtifactList",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go =
                                        WindowAssets::MakeWindow(parent, "MyArtifactList");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<MyArtifactList>();
                                    w->title = P::Label(body, "Title");
                                    w->content = P::Label(body, "Content");
                                    w->info = P::Label(body, "Info");
                                    w->panel = P::MakeList(body, "ScrollView", 1);
                                    return go;
                                });
}

void MyArtifactList::Show() {
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("내 유물 목록"));
    P::SetText(
        info, Locale::Text(
                  "배치 가능한 유물 아이템이 없습니다.\r\n유물 상점에서 새로운 유물 아이템을 구입해보세요."));
    const DataManager* data = DataManager::Instance();
    // Missing user data counts as an empty list and brings up the notice.
    const bool any = data->userData && !data->userData->userArtifactData.GetUnAllocatedArtifactList().empty();
    if (widgets::Panel* p = panel.panel.get()) p->gameObject()->SetActive(any);
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(!any);
    panel.SetDepthAbove(gameObject());
    panel.Clear();
    artifactList.clear();
    engine::Ref<MyArtifactList> self(this);
    // Drops timers pending from an earlier Show; a second AddItem would add the same rows again,
    // since it does not clear the panel itself.
    CancelInvoke();
    Invoke("AddItem", 0.1f, [self] {
        if (MyArtifactList* s = self.get()) s->AddItem();
    });
    // Runs after the 0.1 s fill, because the arrow points at the button of the first row.
    Invoke("ShowQuestArrow", 0.5f, [self] {
        if (MyArtifactList* s = self.get()) s->ShowQuestArrow();
    });
}

void MyArtifactList::AddItem() {
    artifactList.clear();
    if (UserData* user = DataManager::Instance()->userData.get()) {
        for (UserArtifactInfo* artifact : user->userArtifactData.GetUnAllocatedArtifactList()) {
            engine::GameObject* go = P::MakeRow(panel, MyArtifactItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<MyArtifactItem>() : nullptr;
            // An entry whose row could not be made is skipped, so each stored reference starts out
            // with a real row.
            if (!row) continue;
            row->Init(artifact);
            artifactList.emplace_back(row);
        }
    }
    panel.ResetView({0, 0, 0}, {0, 0});
}

void MyArtifactList::ShowQuestArrow() {
    if (MissionManager::GetCurrentMissionID() != eMissionID::ArtifactAllocate || artifactList.empty()) return;
    if (MyArtifactItem* first = artifactList.front().get())
        if (widgets::Button* b = first->buttonFrame.get())
            SelectArrow::DoShow(b->gameObject(), GUIDE_ARROW_DEPTH);
}

// Returns the first selected row's artifact, or null if no row was chosen, as after closing the
// list without a choice.
UserArtifactInfo* MyArtifactList::GetSelectedArtifactItem() const {
    for (const auto& ref : artifactList)
        if (const MyArtifactItem* row = ref.get(); row && row->IsSelected()) return row->GetArtifact();
    return nullptr;
}
