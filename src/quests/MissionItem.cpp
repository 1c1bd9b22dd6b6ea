/*
 * Builds a mission row, fills it and pays its mission out. A row stores only the mission's id and
 * looks up the live record in the player's data whenever it needs the state. A claim runs in a
 * fixed order: room check for the whole list, items, other assets, then the claimed flag. After
 * that the manager, the window's rows and the arrow to the next mission are brought up to date,
 * and the row hides itself.
 */
#include "quests/MissionItem.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilNumber.h"
#include "core/UtilReward.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "widgets/Layout.h"
#include "heroes/HeroInfoSkillList.h"
#include "heroes/HeroInfoUI.h"
#include "heroes/HeroUI.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "itemui/ArtifactUI.h"
#include "itemui/InventoryUI.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/Mission.h"
#include "quests/MissionManager.h"
#include "quests/QuestUI.h"
#include "ui/Toast.h"

namespace P = ItemWindowParts;

namespace {

using M = eMissionID;

constexpr int kStageClearRealMax = 30;  // a player already this far on the Forest ladder has cleared stage 20

const engine::Color kCurrentTint{255 / 255.0f, 229 / 255.0f, 122 / 255.0f, 181 / 255.0f};

// The title gives way to the rewards beside it: each further reward costs it 68 or 69 units, down
// to 239 for three or more.
int TitleWidth(size_t rewards) { return rewards <= 1 ? 376 : rewards == 2 ? 307 : 239; }

// One reward entry shown in a row: its icon and amount.
void BindReward(engine::GameObject* widget, const AssetInfoClass& entry) {
    if (!widget) return;
    widget->SetActive(true);
    // Icon and Amount are found by name, so these names must match the children RegisterTemplate
    // creates; a missing child is skipped.
    if (engine::GameObject* iconObject = widget->FindChild("Icon"))
        if (auto* icon = iconObject->GetComponent<widgets::Sprite>())
            icon->SetSpriteName(entry.assetType == eAssetType::Item ? ItemData::Instance()->GetSprite(entry.itemID)
                                                                    : Util::GetAssetSprite(entry.assetType));
    if (engine::GameObject* amountObject = widget->FindChild("Amount"))
        if (auto* amount = amountObject->GetComponent<widgets::Label>())
            amount->SetText(Util::GetNumberFormat(entry.amount));
}

}  // namespace

void MissionItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // A path already registered is left alone, so this may be called more than once.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<MissionItem>();
        engine::Ref<MissionItem> self(row);
        row->frame = go->AddComponent<widgets::Sprite>();
        row->progressTitle = P::Label(go, "Progress");
        row->title = P::Label(go, "Title");
        engine::GameObject* rewards = P::Object(go, "Reward");
        row->grid = rewards->AddComponent<widgets::Grid>();
        for (int i = 0; i < REWARD_WIDGETS; ++i) {
            engine::GameObject* widget = P::Object(rewards, "Reward" + std::to_string(i));
            P::Sprite(widget, "Icon");
            P::Label(widget, "Amount");
            row->reward.emplace_back(widget);
        }
        row->buttonGet = P::Button(go, "ButtonGet", [self] {
            if (MissionItem* r = self.get()) r->OnClick_GetReward();
        });
        row->buttonObject = row->buttonGet->gameObject();
        row->buttonLabel = P::Label(row->buttonObject.get(), "Label");
        // Title and progress on the left, rewards in the middle, the claim button at the right end.
        widgets::Layout::Place(row->title.get()->gameObject(), {-150, 18});
        widgets::Layout::Place(row->progressTitle.get()->gameObject(), {-150, -22});
        widgets::Layout::Place(rewards, {40, 0});
        widgets::Layout::Place(row->buttonObject.get(), {220, 0}, {160, 64});
        return go;
    });
}

// Looked up on each use instead of keeping a pointer, because a pointer into the mission vector
// would dangle if the list were rebuilt. Also null while there is no user data.
MissionInfo* MissionItem::GetMissionInfo() const {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? user->missionData.Find(missionID_) : nullptr;
}

bool MissionItem::CanGetReward() const {
    const MissionInfo* mission = GetMissionInfo();
    return mission && mission->IsClaimable();
}

void MissionItem::Init(Mission* window, const MissionInfo& mission) {
    missionUI = window;
    // Must be set before UpdateInfo below, which finds the mission through this id.
    missionID_ = mission.missionID;
    P::SetEnabled(buttonGet, mission.IsClaimable());
    if (widgets::Label* l = title.get()) {
        l->SetWidth(TitleWidth(mission.rewardList.size()));
        l->SetText(mission.GetTitle());
    }
    P::SetText(buttonLabel, Locale::Text("받기"));
    UpdateInfo();
    // A pooled row may still show the widgets of an earlier use. All are switched off first and
    // BindReward turns on the ones needed, so with two rewards the third stays hidden when the
    // grid is laid out.
    for (const auto& widget : reward) P::SetActive(widget, false);
    for (size_t i = 0; i < mission.rewardList.size() && i < reward.size(); ++i) BindReward(reward[i].get(), mission.rewardList[i]);
    if (widgets::Grid* g = grid.get()) g->Reposition();
}

void MissionItem::UpdateInfo() {
    const MissionInfo* mission = GetMissionInfo();
    if (!mission) return;
    // The tag and tint follow the ladder's current mission, while the button follows the mission's
    // own flags.
    const bool current = mission->missionID == MissionManager::GetCurrentMissionID();
    P::SetText(progressTitle, Format::Str("[{0}]", current ? Locale::Text("진행중") : Locale::Text("대기중")));
    if (widgets::Sprite* f = frame.get()) f->SetColor(current ? kCurrentTint : engine::Color::white());
    P::SetEnabled(buttonGet, mission->IsClaimable());
}

// A dry run of the grant that changes nothing in the bag: it fills open stacks first, counts the
// new cells the rest would need, and compares that with the free slots.
bool MissionItem::HasRoomFor(const std::vector<AssetInfoClass>& rewards) {
    InventoryManager* bag = InventoryManager::Instance();
    bool anyItem = false;
    int cells = 0;
    // Units the stacks already in the bag still take, by id and quality; used up as entries claim them.
    std::map<std::pair<eItemID, eItemQuality>, int64_t> stackRoom;
    bool roomRead = false;
    for (const AssetInfoClass& entry : rewards) {
        if (entry.assetType != eAssetType::Item) continue;
        anyItem = true;
        ItemInfo::Ptr item = ItemData::Instance()->GetItem(entry.itemID);
        // An unknown item refuses the whole claim; GrantItem would skip it, and the mission would
        // be marked claimed without that reward.
        if (!item) return false;
        // Zero or less counts as one, as GrantItem still adds one piece of a non-stacking item for
        // such an amount.
        const int64_t units = std::max<int64_t>(entry.amount, 1);
        if (!item->canStack) {
            cells += static_cast<int>(units);
            continue;
        }
        // The bag is read at the first stacking entry and only once: a second reading would give
        // back room that earlier entries have already used.
        if (!roomRead) {
            roomRead = true;
            for (const ItemInfo::Ptr& held : bag->GetItemDataList())
                if (held && held->canStack && held->count < held->GetMaxStackCount())
                    stackRoom[{held->itemID, held->itemQuality}] += held->GetMaxStackCount() - held->count;
        }
        // A reference, so what this entry uses is gone for later entries of the same id and
        // quality. With open stacks short of 12 units, an entry of 50 takes the 12 and leaves 38
        // for new cells.
        int64_t& room = stackRoom[{entry.itemID, entry.itemQuility}];
        const int64_t taken = std::min(room, units);
        room -= taken;
        const int64_t rest = units - taken;
        // At least 1, as it is the divisor below.
        const int max = std::max(item->GetMaxStackCount(), 1);
        if (rest > 0) {
            // Rounds up to whole stacks: 45 units with a limit of 20 need (45 + 19) / 20 = 3
            // cells, and 3 * 20 - 45 = 15 units of room remain for a later entry.
            const int64_t newCells = (rest + max - 1) / max;
            cells += static_cast<int>(newCells);
            room += newCells * max - rest;  // the new last stack's room
        }
    }
    // A list without items needs no bag space, so it passes even when the bag is full.
    if (!anyItem) return true;
    return !bag->IsFullInventory() && cells <= bag->GetEmptySlotCount();
}

void MissionItem::GrantItem(const AssetInfoClass& entry) {
    InventoryManager* bag = InventoryManager::Instance();
    // A copy of its own: the reinforce level and the values below must not reach the catalogue's template.
    ItemInfo::Ptr item = ItemData::Instance()->GetItem(entry.itemID, true);
    if (!item) return;
    item->itemQuality = entry.itemQuility;
    if (item->canStack) {
        // Stacking items go in unit by unit: an entry of 50 makes 50 calls.
        for (int64_t i = 0; i < entry.amount; ++i) bag->AddItem(*item, 1);
        return;
    }
    if (entry.amount <= 1) {
        item->SetReinforceLevel(entry.reinforce);
        item->SetData();
        bag->AddItem(*item, 1);
        return;
    }
    // Several pieces are fetched from the catalogue one by one, by id and quality above C and by
    // id alone otherwise.
    for (int64_t i = 0; i < entry.amount; ++i) {
        ItemInfo::Ptr unit = entry.itemQuility > eItemQuality::C ? ItemData::Instance()->GetItem(entry.itemID, entry.itemQuility)
                                                                 : ItemData::Instance()->GetItem(entry.itemID);
        if (unit) bag->AddItem(*unit, 1);
    }
}

void MissionItem::OnClick_GetReward() {
    SoundManager::PlayButtonClick();
    MissionInfo* mission = GetMissionInfo();
    // Checked again on the click itself, so a repeated click on a mission already claimed pays
    // nothing.
    if (!mission || !mission->IsClaimable()) return;
    const std::vector<AssetInfoClass> rewards = mission->GetReward();
    // Every item entry must fit before anything is granted.
    if (!HasRoomFor(rewards)) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::FullInventory, 2.3f);
        return;
    }
    for (const AssetInfoClass& entry : rewards)
        if (entry.assetType == eAssetType::Item) GrantItem(entry);
    for (AssetInfoClass entry : rewards)
        if (entry.assetType != eAssetType::Item) Util::AddItem(entry);
    // Must come before the calls below: they work from the current mission, and without this flag
    // the claimed one would still count as the first not done.
    mission->getReward = true;
    P::SetEnabled(buttonGet, false);
    Toast::Show(eToastType::CenterMessage, Locale::Text("보상을 받았습니다."), 0, 2.3f);
    MissionManager::UpdateInfo();
    if (Mission* window = missionUI.get()) window->UpdateMissionList();
    ShowNextArrow();
    // The row is hidden before the window's grid is laid out again, so the rows below can close
    // the gap.
    gameObject()->SetActive(false);
    if (Mission* window = missionUI.get())
        if (widgets::Grid* g = window->panel.grid.get()) g->Reposition();
}

// Points the player to the next mission's tab. It relies on the claimed flag being set already, so
// that the current mission is the next one.
void MissionItem::ShowNextArrow() {
    const M next = MissionManager::GetCurrentMissionID();
    switch (MissionManager::GetMissionTab(next)) {
        case eMainManu::Quest: QuestUI::ShowQuestArrow(); return;
        case eMainManu::Hero:
            // The Hero tab has two views. The hero list goes first if it is open, otherwise the
            // hero detail with its skill list; with neither open no arrow is shown.
            if (HeroUI* heroes = HeroUI::Current(); heroes && heroes->IsShow()) {
                HeroUI::ShowQuestArrow();
            } else if (HeroInfoUI* info = HeroInfoUI::Live(); info && info->IsShow()) {
                info->ShowQuestArrow();
                if (HeroInfoSkillList* skills = HeroInfoSkillList::Live()) skills->ShowQuestArrow();
            }
            return;
        case eMainManu::Inventory: InventoryUI::Instance()->ShowQuestArrow(); return;
        case eMainManu::Artifact:
            if (ArtifactUI* artifacts = ArtifactUI::Current()) artifacts->ShowQuestArrow();
            return;
        default: break;
    }
    if (next != M::StageClear) return;
    const UserData* user = DataManager::Instance()->userData.get();
    // A Forest record of 30 or more completes the stage mission at once, while 29 leaves it in
    // progress. The window is refreshed afterwards so that the mission's claim button turns on.
    if (user && user->GetClearedRealMaxStageLevel(eStageMode::Forest) >= kStageClearRealMax) {
        MissionManager::SetCompleteCurrentMission(false);
        if (Mission* window = missionUI.get()) window->SetCurrentMissionCanReward();
    }
}
