// The world map's server side: the other players' armies the server picks for this player, their stages
// kept current, the gauge counts uploaded, their gold handed out, and the list's daily and paid change.
#include <algorithm>

#include "battle/GameManager.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "server/EventRequests.h"
#include "server/WWWManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/MapArmy.h"
#include "worldmap/WorldMap.h"

namespace {

using T = eServerAPIType;

// An unset or destroyed object counts as hidden.
bool IsShown(const engine::Ref<engine::GameObject>& ref) {
    const engine::GameObject* go = ref.get();
    return go && go->activeSelf();
}

bool IsEnabled(const engine::Ref<widgets::Button>& ref) {
    const widgets::Button* button = ref.get();
    return button && button->isEnabled();
}

void EnableChangeButton(const engine::Ref<widgets::Button>& ref, bool enabled) {
    if (widgets::Button* button = ref.get()) button->SetIsEnabled(enabled);
}

// Grows a timer by the frame time while it is below its period; true on the first frame at or past it.
bool Due(float& sum, float period) {
    // The frame that reaches the period still returns false. With a period of 1 and frames of 0.4,
    // three calls bring the sum to 1.2 and the fourth returns true; the 0.2 left over is dropped.
    if (sum < period) {
        sum += engine::Time::deltaTime();
        return false;
    }
    sum = 0;
    return true;
}

}  // namespace

// The answer arrives in OnResult, which builds the armies and raises initOtherStageUserList.
void WorldMap::InitOtherStageUserList() { WWWManager::Instance()->CallServerAPI(this, T::RequestOtherStageUser); }

void WorldMap::ChangeOtherUserList(int64_t paidJewels) {
    // Lowering the flag rests the stage polling and the count upload until a successful list reply
    // raises it again. Both timers restart from zero, so the new list gets its full periods.
    initOtherStageUserList = false;
    EnableChangeButton(chageOtherUserListButton, false);
    sumTimeForUpdate = 0;
    sumTimeForStageCountUpdate = 0;
    // Held until OnResult settles it. The daily change calls this without an amount, so it has
    // nothing to give back.
    pendingChangeJewels += paidJewels;
    WWWManager::Instance()->CallServerAPI(this, T::RequestResetOtherStageUser);
}

// Called with the frame's time step in mind: Due must run at most once per frame for each timer.
// While the map is hidden the timers are not called at all, so they stand still and continue from
// the same value when it is shown again. The daily change is checked even then.
void WorldMap::UpdateServerTimers() {
    const bool shown = IsShown(main);
    if (initOtherStageUserList && shown) {
        if (Due(sumTimeForUpdate, UPDATE_DELAY)) WWWManager::Instance()->CallServerAPI(this, T::RequestOtherStageUserUpdate);
        if (Due(sumTimeForStageCountUpdate, STAGE_COUNT_UPDATE_DELAY)) UpdateOtherUserStageClearCount();
    }
    if (shown && Due(sumTimeForSendStageProgress, SEND_STAGE_PROGRESS_DELAY))
        WWWManager::Instance()->CallServerAPI(this, T::RequestStageProgress);
    UpdateResetTimeInfo();
}

void WorldMap::UpdateResetTimeInfo() {
    // The button is disabled while a list change is under way, so this test also keeps the daily
    // check from sending a second one before the reply.
    if (engine::Time::frameCount() % 60 != 0 || !otherUserData || !IsEnabled(chageOtherUserListButton)) return;
    // The gauge drains as the day runs out.
    if (widgets::Sprite* gauge = changeOtherUserListProgress.get()) gauge->SetFillAmount(1.0f - otherUserData->GetRemainProgress());
    if (widgets::Label* label = changeOtherUserListRemainTime.get()) label->SetText(otherUserData->GetRemainTime());
    if (!otherUserData->CanUpdate()) return;
    // Stamped now, so that a failed reset waits another day instead of asking again every second.
    otherUserData->loadedStageUserDataTime = Util::Now();
    ChangeOtherUserList();
}

// Sends the counts of the marked armies in one request. The timer restarts here as well because
// GetAllGold calls this outside the timed rhythm.
void WorldMap::UpdateOtherUserStageClearCount() {
    sumTimeForStageCountUpdate = 0;
    const std::vector<MapArmy*> updated = GetUpdatedOtherUserList();
    if (updated.empty()) return;
    RequestArmyUserClearedStageDataClass request;
    request.userID = DataManager::GetUserID();
    std::vector<RequestArmyUserClearedStageInfoClass> counts;
    for (MapArmy* army : updated) {
        counts.push_back({army->GetUserNo(), army->GetUserData().clearedStageCount});
        // Dropped on sending, as the reply is not read; the army is left out of later uploads
        // until it is marked again.
        army->SetNeedToUpdate(false);
    }
    request.otherUsers = std::move(counts);
    WWWManager::Instance()->CallServerAPI(this, T::RequestOtherStageUserClearStageUpdate, request.ToJson());
}

void WorldMap::UpdateStageUser(const std::vector<ArmyUserInfoClass>& armyUsers) {
    // An empty list, or one that comes before the game is ready, leaves the present armies
    // standing.
    if (armyUsers.empty() || !GameManager::IsInited()) return;
    engine::GameObject* container = stageOtherUserContainer.get();
    if (!container) return;
    // Walks a copy of the child list, so that destroying children cannot disturb the loop.
    for (engine::GameObject* child : container->childrenCopy()) engine::Destroy(child);
    stageOtherUserList.clear();
    friendList = armyUsers;
    // Rank 1 is the lowest stage: stages 30, 10 and 20 give ranks 3, 1 and 2. The stable sort
    // keeps players on the same stage in the server's order.
    std::stable_sort(friendList.begin(), friendList.end(),
                     [](const ArmyUserInfoClass& a, const ArmyUserInfoClass& b) { return a.stage < b.stage; });
    MapArmy::RegisterTemplate();
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, MapArmy::TEMPLATE_NAME);
    for (size_t i = 0; i < friendList.size(); ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(path, container);
        MapArmy* army = go ? go->GetComponent<MapArmy>() : nullptr;
        if (!army) continue;
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        stageOtherUserList.emplace_back(army);
        const int rank = static_cast<int>(i) + 1;
        army->Init(friendList[i], rank);
        army->UpdatePos(rank, friendList[i].stage, true);
    }
    PutOnMapLayer();
}

// The pointers are bare and meant for use at once; they must not be kept past a rebuild by
// UpdateStageUser, which destroys the armies.
std::vector<MapArmy*> WorldMap::GetUpdatedOtherUserList() const {
    std::vector<MapArmy*> updated;
    for (const auto& ref : stageOtherUserList)
        if (MapArmy* army = ref.get(); army && army->GetNeedToUpdate()) updated.push_back(army);
    return updated;
}

int64_t WorldMap::GetAllGoldAmount() const {
    int64_t sum = 0;
    for (const auto& ref : stageOtherUserList)
        if (const MapArmy* army = ref.get()) sum += army->GetGiftGoldAmount();
    return sum;
}

void WorldMap::GetAllGold() {
    // Summed before ProcessGetGold runs on the armies, so the payment does not depend on what that
    // call leaves behind. The whole sum is then paid in one go.
    const int64_t amount = GetAllGoldAmount();
    for (const auto& ref : stageOtherUserList)
        if (MapArmy* army = ref.get()) army->ProcessGetGold();
    MapArmy::PayGold(amount);
    // The next stage poll comes a full period after the gold is taken, while the marked counts go
    // up at once.
    sumTimeForUpdate = 0;
    UpdateOtherUserStageClearCount();
}

void WorldMap::SetTouchDelay(float delay) {
    if (MapArmy* army = myArmy.get()) army->SetTouchDelay(delay);
    for (const auto& ref : stageOtherUserList)
        if (MapArmy* army = ref.get()) army->SetTouchDelay(delay);
}

void WorldMap::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    switch (apiType) {
        case T::RequestOtherStageUser:
        case T::RequestResetOtherStageUser: {
            // Enabled before the result is examined, so the player can try again after a failure
            // too.
            EnableChangeButton(chageOtherUserListButton, true);
            const ArmyUserDataClass* reply = result == eServerResult::OK ? WWWRecord<ArmyUserDataClass>(data) : nullptr;
            // A paid change is settled here: a reset the server did not make gives the jewels back.
            const int64_t paid = pendingChangeJewels;
            // Cleared before the early return, so one payment cannot be given back twice.
            pendingChangeJewels = 0;
            if (!reply) {
                if (paid > 0) DataManager::Instance()->UpdateAsset(eAssetType::Jewel, paid);
                return;
            }
            otherUserData = *reply;
            UpdateResetTimeInfo();
            UpdateStageUser(otherUserData->armyUserList);
            initOtherStageUserList = true;
            return;
        }
        case T::RequestOtherStageUserUpdate: {
            sumTimeForUpdate = 0;
            const ArmyUserUpdateDataClass* reply =
                result == eServerResult::OK ? WWWRecord<ArmyUserUpdateDataClass>(data) : nullptr;
            if (!reply) return;
            // Only armies that still exist are gathered; writing this vector back below also drops
            // the dead references from the list.
            std::vector<MapArmy*> armies;
            for (const auto& ref : stageOtherUserList)
                if (MapArmy* army = ref.get()) armies.push_back(army);
            for (MapArmy* army : armies) {
                // Matched by user number, not by position. An army the reply does not mention
                // keeps its stage but still takes part in the new ranking.
                const auto row = std::find_if(reply->armyUserList.begin(), reply->armyUserList.end(),
                                              [army](const ArmyUserUpdateInfoClass& r) { return r.userNo == army->GetUserNo(); });
                if (row != reply->armyUserList.end()) army->UpdateStage(row->stage);
            }
            // Ranks follow the stages, so one army's progress can move others: if rank 1 goes from
            // stage 10 to 25 and rank 2 stands at 20, they change places.
            std::stable_sort(armies.begin(), armies.end(), [](const MapArmy* a, const MapArmy* b) { return a->stage < b->stage; });
            stageOtherUserList.assign(armies.begin(), armies.end());
            for (size_t i = 0; i < armies.size(); ++i) armies[i]->UpdatePos(static_cast<int>(i) + 1, armies[i]->stage, true);
            return;
        }
        default: return;  // the count upload and the own stage report are not read
    }
}
