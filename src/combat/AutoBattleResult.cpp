/*
 * Works out what an absence earned, shows it and hands it over. Show pauses the game, calls
 * Calculate, draws the bars and texts from its result and mails the currencies, then schedules
 * AddItem shortly afterwards. AddItem rolls the resources from orgTotalSecs, which Show must have
 * set before, stores or mails them and fills the list. OnClick_Get lifts the pause and closes the
 * window.
 */
#include "combat/AutoBattleResult.h"

#include <algorithm>
#include <limits>

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilNumber.h"
#include "core/UtilReward.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "player/UserData.h"
#include "social/MailInfo.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

namespace {

constexpr int64_t kStep3x = 10, kStep2x = 20, kStep = 30;  // seconds a simulated stage takes
constexpr int64_t kRebirthPointSecs = 1200;                 // a tenth of the points per this many seconds

// Seconds of [from, from + span] that lie before `end`; none for an empty end.
int64_t Overlap(const std::string& end, const std::string& from, int64_t span) {
    if (end.empty() || from.empty()) return 0;
    return std::clamp<int64_t>(Util::GetDiffSec(end, from), 0, span);
}

// Tests before adding, because signed overflow is undefined in C++; a sum that would not fit stays
// at the largest int64_t.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
    return a + b;
}

AssetInfoClass Entry(eAssetType type, int64_t amount) {
    AssetInfoClass a;
    a.assetType = type;
    a.amount = amount;
    return a;
}

}  // namespace

void AutoBattleResult::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "AutoBattleResult",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "AutoBattleResult");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<AutoBattleResult>();
        engine::Ref<AutoBattleResult> self(w);
        const P::List list = P::MakeList(body, "ScrollView", 6);
        w->panel = list.panel;
        w->scrollView = list.scrollView;
        w->grid = list.grid;
        w->info = P::Label(body, "Info");
        w->rewardInfo = P::Label(body, "RewardInfo");
        // The callback holds a Ref and not the bare window, so a click after the window is gone
        // does nothing.
        widgets::Button* get = P::Button(body, "ButtonGet", [self] {
            if (AutoBattleResult* s = self.get()) s->OnClick_Get();
        });
        w->buttonFrame = get;
        w->button = P::Label(get->gameObject(), "Label");
        // The order of the bars is fixed by Show, which fills them from `spans` in the same order.
        // The time away has no legend, so legend i belongs to bar i + 1.
        const char* bars[4] = {"TimeAway", "Speed2x", "Speed3x", "GoldBuff"};
        for (int i = 0; i < 4; ++i) {
            widgets::Sprite* bar = P::Sprite(body, bars[i]);
            bar->type = widgets::Sprite::Type::Filled;
            w->progress[i] = bar;
        }
        for (int i = 0; i < 3; ++i) w->legend[i] = P::Label(body, std::string("Legend") + bars[i + 1]);
        w->start = P::Label(body, "Start");
        w->end = P::Label(body, "End");
        w->worldMapRes = P::Label(body, "WorldMapRes");
        return go;
    });
}

// Only computes; the mailing is left to Show. Without user data every amount is 0. With user data
// but no save time the absence is 0 seconds, yet the starting gold and the silver derived from it
// still count.
AutoBattleReward AutoBattleResult::Calculate(const std::string& now) {
    AutoBattleReward r;
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return r;
    const std::string& lastSave = user->beforeLastSaveTime;
    r.totalSecs = lastSave.empty() ? 0 : std::clamp<int64_t>(Util::GetDiffSec(now, lastSave), 0, MAX_SECS);
    r.speed2xSecs = Overlap(user->before2XSpeedTime, lastSave, r.totalSecs);
    r.speed3xSecs = Overlap(user->before3XSpeedTime, lastSave, r.totalSecs);
    r.goldBuffSecs = Overlap(user->beforeGoldTime, lastSave, r.totalSecs);

    const int best = user->GetClearedRealMaxStageLevel(eStageMode::Forest);
    const float jumpValue = user->userArtifactData.GetAbilityValue(eArtifactAbilityType::StageJump);
    const int jump = jumpValue > 0 ? static_cast<int>(Util::ToLong(jumpValue)) : 0;
    const GameManager* game = GameManager::Instance();
    int64_t t = r.totalSecs, t2 = r.speed2xSecs, t3 = r.speed3xSecs, tg = r.goldBuffSecs;
    int64_t gold = 100;
    int stage = 1;
    // Each pass plays one stage and pays it in full, even when less time is left than the stage
    // takes. With 60 seconds away and 15 of triple speed, the steps are 10, 10, 30 and 30, so four
    // stages are paid.
    while (t > 0) {
        int64_t step = kStep;
        if (t3 > 0) {
            step = kStep3x;
            t3 -= step;
            // Triple speed uses up double speed at the same time, so double speed only helps for
            // what it has beyond the triple. With 20 seconds of triple and 60 of double there are
            // two stages of 10 seconds, then 40 seconds of double remain for two stages of 20.
            t2 -= step;
        } else if (t2 > 0) {
            step = kStep2x;
            t2 -= step;
        }
        int64_t g = game->GetGoldAmountCleardStage(stage);
        // The boost is checked at the start of a stage, so a stage that begins with one boosted
        // second left still pays double.
        if (tg > 0) {
            g *= 2;
            tg -= step;
        }
        gold = SaturatingAdd(gold, g);
        t -= step;
        stage = stage + jump < best ? stage + jump : 1;
    }
    r.gold = gold;

    const int64_t points = UserData::GetAmountRebirthPoint(best / 2);
    // Both divisions drop their remainder. With 57 points, each full 1200 seconds gives 5, so
    // three hours (9 blocks) give 45; 12 blocks would give 60 and are capped at 57. Fewer than 10
    // points give nothing, however long the absence.
    r.rebirthPoint = std::clamp<int64_t>(points / 10 * (r.totalSecs / kRebirthPointSecs), 0, points);
    // Five silver per gold come on top of the quests' offline silver: 1000 gold adds 5000. The
    // gold is compared with a fifth of the limit before it is multiplied, since the product itself
    // could overflow.
    r.silver = std::max<int64_t>(SaturatingAdd(user->questData.GetTotalOfflineSilver(r.totalSecs),
                                               gold > std::numeric_limits<int64_t>::max() / 5
                                                   ? std::numeric_limits<int64_t>::max()
                                                   : 5 * gold),
                                 0);
    return r;
}

void AutoBattleResult::Show(int /*diffMin*/) {
    if (widgets::Panel* inner = panel.get())
        if (const widgets::Panel* own = gameObject()->GetComponent<widgets::Panel>()) inner->depth = own->depth + 1;
    // OnClick_Get releases this pause.
    GameManager::Instance()->SetPause(true);

    P::SetText(info, Locale::Text("게임에 접속하지 않으신 동안 자동으로 전투를 한 결과입니다."));
    const eAssetType legends[3] = {eAssetType::Speed, eAssetType::Speed3X, eAssetType::GoldBuff};
    for (int i = 0; i < 3; ++i) P::SetText(legend[i], Util::GetAssetString(legends[i]));
    P::SetText(start, Format::Str("10{0}", Locale::Text("분")));
    P::SetText(end, Format::Str("{0}{1}", MAX_DAYS, Locale::Text("일")));  // the bars' real length
    P::SetText(worldMapRes, Locale::Text("월드맵 자원(* 창고에 보관)"));
    P::SetText(button, Locale::Text("메일로 받기"));
    // OnClick_Get switches the button off, so each showing has to switch it on again.
    P::SetEnabled(buttonFrame, true);

    reward = Calculate(Util::Now());
    // AddItem runs later and reads this field to know how many resources to roll.
    orgTotalSecs = reward.totalSecs;
    const int64_t spans[4] = {reward.totalSecs, reward.speed2xSecs, reward.speed3xSecs, reward.goldBuffSecs};
    for (int i = 0; i < 4; ++i)
        if (widgets::Sprite* bar = progress[i].get())
            bar->SetFillAmount(static_cast<float>(spans[i]) / static_cast<float>(MAX_SECS));

    P::SetText(rewardInfo,
               Format::Str("{0}: {1}{2}\r\n{3}: {4}\r\n{5}: {6}\r\n {7}: {8}", Locale::Text("총 시간"),
                           ExtensionMethods::ToNumberFormat(orgTotalSecs / 60), Locale::Text("분"),
                           Util::GetAssetString(eAssetType::Gold), ExtensionMethods::ToNumberFormat(reward.gold),
                           Util::GetAssetString(eAssetType::RebirthPoint),
                           ExtensionMethods::ToNumberFormat(reward.rebirthPoint), Util::GetAssetString(eAssetType::Silver),
                           ExtensionMethods::ToAbbFormat(reward.silver)));

    // The gold entry is always in the mail, while rebirth points and silver join only from 1
    // upwards.
    std::vector<AssetInfoClass> assets{Entry(eAssetType::Gold, reward.gold)};
    if (reward.rebirthPoint >= 1) assets.push_back(Entry(eAssetType::RebirthPoint, reward.rebirthPoint));
    if (reward.silver >= 1) assets.push_back(Entry(eAssetType::Silver, reward.silver));
    Util::SendMail(MAIL_TITLE, std::move(assets));
    lastSummary = Format::Str("offline result: away {0} min, gold {1}, rebirth points {2}, silver {3} mailed",
                              orgTotalSecs / 60, reward.gold, reward.rebirthPoint, reward.silver);

    // Entries of an earlier showing must go first, or AddItem would count the new finds on top of
    // them.
    resourceList.clear();
    if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), false);
    engine::Ref<AutoBattleResult> self(this);
    Invoke("AddItem", 0.1f, [self] {
        if (AutoBattleResult* s = self.get()) s->AddItem();
    });
}

// The count is kept on a copy, so the item passed in is not changed. That lets the same find go
// into both the mail list and the display list, each with its own count.
void AutoBattleResult::AddItem(std::vector<std::shared_ptr<ItemInfo>>& itemList, const std::shared_ptr<ItemInfo>& item) {
    if (!item) return;
    for (const auto& entry : itemList)
        if (entry->itemID == item->itemID && entry->itemQuality == item->itemQuality) {
            entry->SetItemCount(entry->count + 1);
            return;
        }
    std::shared_ptr<ItemInfo> copy = item->ShallowCopy(true);
    copy->SetItemCount(1);
    itemList.push_back(std::move(copy));
}

void AutoBattleResult::AddItem() {
    const int64_t s = orgTotalSecs;
    ItemData* catalogue = ItemData::Instance();
    StorageManager* storage = StorageManager::Instance();
    std::vector<std::shared_ptr<ItemInfo>> noRoom;  // what the storage could not take goes by mail
    auto give = [&](const std::shared_ptr<ItemInfo>& found) {
        if (!found) return;
        // A result above 0 means the storage did not take the item, which then goes to the mail
        // list. The display list gets every find either way.
        if (storage->AddItem(*found, 1) > 0) AddItem(noRoom, found);
        AddItem(resourceList, found);
    };
    // Each kind is counted on its own over the whole absence and remainders are dropped: 3600
    // seconds give 3 mines, 3 lumber and 4 flowers.
    for (int64_t i = 0; i < s / MINE_SECS; ++i) give(catalogue->GetRandomMine());
    for (int64_t i = 0; i < s / LUMBER_SECS; ++i) give(catalogue->GetRandomLumber());
    for (int64_t i = 0; i < s / FLOWER_SECS; ++i) give(catalogue->GetRandomFlower());
    if (!noRoom.empty()) {
        std::vector<AssetInfoClass> entries;
        for (const auto& item : noRoom) {
            AssetInfoClass a = Entry(eAssetType::Item, item->count);
            a.itemID = item->itemID;
            a.itemQuility = item->itemQuality;
            entries.push_back(a);
        }
        Util::SendMail(MAIL_TITLE, std::move(entries));
    }

    // From here on it is display only; without a grid the resources have already been stored or
    // mailed.
    widgets::Grid* g = grid.get();
    if (!g) return;
    for (const auto& entry : resourceList) {
        Item* slot = Item::Create(g->gameObject());
        if (!slot) continue;
        slot->gameObject()->transform().SetLocalScale({1, 1, 1});
        slot->gameObject()->transform().SetLocalPosition({0, 0, 0});
        slot->SetItem(entry, false, false, true, false, false);
        slot->SetDragScrollView(scrollView.get());
        slot->SetOnClickSelect(false);
    }
    g->Reposition();
}

void AutoBattleResult::OnClick_Get() {
    // Switched off first, so that a second tap cannot run the closing steps again.
    P::SetEnabled(buttonFrame, false);
    SoundManager::PlayButtonClick();
    GameManager::Instance()->SetPause(false);
    if (engine::Random::Range(0, 4) == 0) DataManager::Instance()->ForceSaveData(true, false, false);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
