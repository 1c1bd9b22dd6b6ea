/*
 * Builds the beginner mission window and drives it. The first opening clears the list and, after a
 * short delay, takes a pooled row for each mission not yet done; later openings only refresh those
 * rows. A row gets this window and its mission, then draws its state from the player's mission
 * data, so the window keeps no mission progress of its own. The pass button goes through a confirm
 * box whose answer comes back to OnResult, which leaves the work to MissionManager.
 */
#include "quests/Mission.h"

#include "core/Locale.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionItem.h"
#include "quests/MissionManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

// The row template is registered along with the window, as AddItem later asks the pool for rows by
// that name. The click handlers hold a Ref and test it on each click, so a click that finds no
// window does nothing.
void Mission::RegisterTemplate() {
    MissionItem::RegisterTemplate();
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Mission",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "Mission");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<Mission>();
                                    engine::Ref<Mission> self(w);
                                    w->frame = P::Sprite(body, "Frame");
                                    w->title = P::Label(body, "Title");
                                    w->panel = P::MakeList(body, "ScrollView", 1);
                                    // One mission to a line down the window, the pass button under the list.
                                    w->panel.panel->baseClipRegion = {0, -20, 640, 880};
                                    // The clip region is centred at -20 and 880 high, so its top
                                    // edge is at 420. The first cell's centre belongs half a cell
                                    // lower, 420 - 55 = 365, and eight cells of 110 fill the
                                    // visible height.
                                    if (widgets::Grid* g = w->panel.grid.get()) {
                                        g->cellWidth = 640;
                                        g->cellHeight = 110;
                                        widgets::Layout::Place(g->gameObject(), {0, 365});
                                    }
                                    w->buttonContainer = P::Object(body, "PassButton");
                                    widgets::Button* pass = P::Button(w->buttonContainer.get(), "Button", [self] {
                                        if (Mission* m = self.get()) m->OnClick_MissionPass();
                                    });
                                    w->missionPassTitle = P::Label(pass->gameObject(), "Label");
                                    widgets::Layout::Place(w->buttonContainer.get(), {0, -495});
                                    widgets::Layout::Size(pass->gameObject(), {200, 64});
                                    P::Button(body, "Close", [self] {
                                        if (Mission* m = self.get()) m->OnClick_Close();
                                    });
                                    return go;
                                });
}

void Mission::Show() {
    panel.SetDepthAbove(gameObject());
    widgets::Sprite* f = frame.get();
    // Read once, with 0 meaning not read yet: after a showing without the pass the frame is 867
    // high, and reading it again would lose the full height.
    if (f && frameHeightWithPass == 0) frameHeightWithPass = f->height();  // the layout's, before any change
    const bool pass = MissionManager::CanPassableQuest();
    P::SetActive(buttonContainer, pass);
    // A pass allowed later in the run gets its room back.
    if (f) f->SetHeight(pass ? frameHeightWithPass : FRAME_HEIGHT_WITHOUT_PASS);
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("초보자 미션"));
    P::SetText(missionPassTitle, Locale::Text("미션 패스"));
    // Rows survive closing, so a later opening only redraws them. If it comes before the delayed
    // AddItem has run, the list is still empty here and the pending call fills it.
    if (inited) {
        UpdateItem();
        return;
    }
    // Set before the delayed call is queued, so that a second Show within the delay cannot queue
    // another build and fill the list with duplicate rows.
    inited = true;
    panel.Clear();
    engine::Ref<Mission> self(this);
    Invoke("AddItem", ROW_BUILD_DELAY, [self] {
        if (Mission* m = self.get()) m->AddItem();
    });
}

// Makes the rows in ladder order. Without user data or a grid the list stays empty and only the
// view is reset.
void Mission::AddItem() {
    missionList.clear();
    UserData* user = DataManager::Instance()->userData.get();
    engine::GameObject* grid = panel.GridObject();
    if (user && grid) {
        for (const MissionInfo& mission : user->missionData.missionList) {
            // Done missions never get a row. One that becomes done while the window exists keeps
            // its entry in missionList, but its row hides itself on the claim.
            if (mission.IsDone()) continue;
            std::shared_ptr<PoolingObjectInfo> poi =
                PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::UI, MissionItem::TEMPLATE_NAME);
            engine::GameObject* go = poi ? poi->go.get() : nullptr;
            MissionItem* row = go ? go->GetComponent<MissionItem>() : nullptr;
            if (!row) continue;
            poi->SetParent(&grid->transform());
            row->Init(this, mission);
            missionList.emplace_back(row);
            // The pooled object is kept next to the row reference, as missionList holds only the
            // component. The move empties poi, so nothing after this may use it.
            poolingList.push_back(std::move(poi));
        }
    }
    ResetView(0);
}

void Mission::UpdateItem() {
    UpdateMissionList();
    ResetView(0);
}

// A claim makes another mission the current one, so the tag and tint of other rows change too, not
// only those of the claimed row.
void Mission::UpdateMissionList() {
    for (const auto& row : missionList)
        if (MissionItem* r = row.get()) r->UpdateInfo();
}

void Mission::ResetView(int /*focusIndex*/) { panel.ResetView({0, 0, 0}, {0, 0}); }

// Called when a mission has been completed from a row's claim; only claimable rows need a redraw
// then, to turn their buttons on.
void Mission::SetCurrentMissionCanReward() {
    for (const auto& row : missionList)
        if (MissionItem* r = row.get(); r && r->CanGetReward()) r->UpdateInfo();
}

void Mission::OnClick_MissionPass() {
    SoundManager::PlayButtonClick();
    // Passing this window makes it the receiver of the answer; no mission changes until OnResult
    // gets a Confirm.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm, Locale::Text("정말로 모든 미션을 패스할까요?"));
}

void Mission::OnClick_Close() { MessageBoxManager::Instance()->OnClick_Close(); }

void Mission::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::SimpleConfirm || result != eMessageBoxResult::Confirm) return;
    MissionManager::PassAllMission();
    MessageBoxManager::Instance()->CloseMessageBox();
}
