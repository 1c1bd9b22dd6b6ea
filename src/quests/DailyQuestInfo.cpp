/*
 * Picks the quest of the weekday and walks the player through its three steps. Init starts a new
 * day when the stored date has run out and in any case rebuilds title, needs and rewards.
 * IncreaseCount then fills the current step, CanGetReward tells when it is full, and DoGetReward
 * moves to the next step or completes the quest. Changes are passed on to the side notice, which
 * reads the quest back through the getters.
 */
#include "quests/DailyQuestInfo.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilRandom.h"
#include "core/UtilReward.h"
#include "core/UtilTime.h"
#include "player/DataManager.h"
#include "player/TimeTextMemo.h"
#include "player/UserData.h"
#include "quests/DailyQuestAlramUI.h"
#include "ui/AlramManager.h"

namespace {

using D = eDailyQuestID;
using I = eItemID;
using Q = eItemQuality;

AssetInfoClass Asset(eAssetType type, int64_t amount) { return Util::MakeReward(type, amount); }
AssetInfoClass Item(I id, Q quality, int64_t amount) { return Util::MakeItemReward(id, quality, amount); }

// The quest of a weekday: title, needs below and from stage 500, and the three rewards.
struct Quest {
    std::string_view title;
    std::array<int, 3> needs, needsFrom500;
    std::array<AssetInfoClass, 3> rewards;
};

// Both sets of needs are returned and Init picks one by stage, while the rewards are already
// settled here by stage, server group or day. For example, the hero level quest in group 3 at
// stage 600 needs 50, 200 and 500 level-ups and gives 100, 300 and 500 jewels; in group 5 the
// jewels drop to 20, 30 and 50. Ids without a case of their own get the PvP quest.
Quest QuestOf(D id, int stage, int group, int day) {
    const bool high = stage >= 500;
    switch (id) {
        case D::UpgradeArtifact:
            return {Locale::Key("유물 업그레이드"), {1, 1, 1}, {1, 2, 3},
                    {Item(I::BlessingJewel, Q::A, 3), Item(I::BlessingJewel, Q::A, 5), Item(I::BlessingJewel, Q::A, 8)}};
        case D::UpgradeHeroLevel: {
            const bool early = group <= 4;
            return {Locale::Key("영웅 실버 레벨업"), {10, 20, 30}, {50, 200, 500},
                    {Asset(eAssetType::Jewel, early ? 100 : 20), Asset(eAssetType::Jewel, early ? 300 : 30),
                     Asset(eAssetType::Jewel, early ? 500 : 50)}};
        }
        case D::Reborn:
            return {Locale::Key("환생하기"), {1, 2, 3}, {2, 4, 6},
                    {Asset(eAssetType::Gold, 10000), Asset(eAssetType::Gold, 30000), Asset(eAssetType::Gold, 50000)}};
        case D::ClearDungeon: {
            // The order of the three materials turns with the day of the month.
            static const I order[3] = {I::AncientStone, I::DragonHeart, I::SpritDead};
            // The three rewards are neighbours in a ring, so each material appears once. With d =
            // 1 the steps give DragonHeart, SpritDead and AncientStone.
            const int d = Util::GetRandom(day, 0, 3);
            return {Locale::Key("던전 클리어"), {1, 1, 1}, {4, 8, 12},
                    {Item(order[d % 3], Q::S, 5), Item(order[(d + 1) % 3], Q::S, 5), Item(order[(d + 2) % 3], Q::S, 5)}};
        }
        case D::CreatePotion:
            return {Locale::Key("월드맵 포션 만들기"), {1, 1, 1}, {2, 3, 4},
                    {Asset(eAssetType::ResetTicket, 2), Asset(eAssetType::ResetTicket, 2), Asset(eAssetType::ResetTicket, 2)}};
        case D::UnlockQuests:
            return {Locale::Key("실버 퀘스트 해제"), {1, 2, 3}, {4, 9, 11},
                    {Item(I::PromotionStone, Q::C, 20), Item(I::PromotionStone, Q::B, 10), Item(I::PromotionStone, Q::A, 10)}};
        default:
            return {Locale::Key("PvP 전투 승리"), {1, 1, 1}, {4, 8, 12},
                    {Asset(eAssetType::HonorPoint, high ? 50 : 100), Asset(eAssetType::HonorPoint, high ? 70 : 200),
                     Asset(eAssetType::HonorPoint, high ? 100 : 300)}};
    }
}

}  // namespace

// Util::GetDiffDay(questDate) > 0, checked every 60 frames: the quest's date is read again only when it
// changes.
bool DailyQuestInfo::IsNeedToInit() const {
    static TimeTextMemo dateRead;
    if (questDate.empty()) return true;
    const std::string now = Util::Now();
    // Without a readable clock the running quest is kept, since a reset here would wipe progress
    // on the same day. A quest with no date has nothing to lose and has already been answered with
    // true.
    if (now.empty()) return false;
    return Util::GetDiffDay(Util::DateTimeParse(now), dateRead.Read(questDate)) > 0;
}

// Used for every index into the per-step arrays, so a questStep outside the range cannot read past
// them.
int DailyQuestInfo::Step() const { return std::clamp(questStep, 0, STEP_COUNT - 1); }

// Can be called again on the same day: the block below resets progress only when the day is over,
// while the quest id, title, needs and rewards are refreshed on each call.
void DailyQuestInfo::Init() {
    dailyQuestID = static_cast<eDailyQuestID>(std::clamp(Util::GetNowWeekDay(), 0, 6));
    if (IsNeedToInit()) {
        // The date is stored as the start of today, not the current time. A quest set up at 15:00
        // is therefore renewed at the next midnight and not at 15:00 on the following day.
        questDate = Util::NowOnTime(0);
        questStep = 0;
        questProgress = 0;
        getRewardStep = 0;
        completed = false;
        stepText = {Locale::Text("쉬움"), Locale::Text("중간"), Locale::Text("어려움")};
        stepTitleText = Locale::Text("난이도");
        competedText = Locale::Text("완료");
        dailyQuestTitle = Locale::Text("일일 퀘스트");
        // During the load the game is not yet initialised, so the notice is left alone.
        if (GameManager::inited) DailyQuestAlramUI::Instance()->Show();
    }
    // The owner passed to the constructor comes first, then the current user. With neither, stage
    // 1 selects the needs below stage 500.
    const UserData* user = owner_ ? owner_ : DataManager::Instance()->userData.get();
    const int stage = user ? user->GetClearedRealMaxStageLevel(eStageMode::Forest) : 1;
    const Quest quest = QuestOf(dailyQuestID, stage, DataManager::GetServerGroup(), Util::GetNowDay());
    title = Locale::Text(quest.title);
    needAmountForComplete = stage >= 500 ? quest.needsFrom500 : quest.needs;
    // Rebuilt at every set-up, so the rewards always follow the stage, server group and day of now.
    assetInfo.assign(quest.rewards.begin(), quest.rewards.end());
}

// Progress stops at the need, and the surplus is not carried into the next step: at 2 of 3, an
// amount of 5 gives 3. A negative amount cannot take it below 0. DailyQuestData::IncreaseCount
// screens out other quests and full steps before this is reached.
void DailyQuestInfo::IncreaseCount(int amount) {
    questProgress = std::clamp(questProgress + amount, 0, GetMaxProcressCount());
    DailyQuestAlramUI::Instance()->UpdateInfo();
    if (CanGetReward()) AlramManager::SetShowNew(eAlramType::Archivement);
}

bool DailyQuestInfo::CanGetReward() const { return !completed && questProgress >= GetMaxProcressCount(); }

// Moves the state on without granting anything or testing CanGetReward; the caller does both
// first. The last step keeps its number and progress and sets `completed`, which closes the quest
// for the day.
void DailyQuestInfo::DoGetReward() {
    if (Step() == STEP_COUNT - 1) {
        completed = true;
    } else {
        questStep = Step() + 1;
        questProgress = 0;
    }
    DailyQuestAlramUI::Instance()->Show();
}

float DailyQuestInfo::GetProgress() const {
    const int need = GetMaxProcressCount();
    // A need of 0, as before the set-up, gives 0 instead of a division by zero.
    return need > 0 ? static_cast<float>(questProgress) / static_cast<float>(need) : 0.0f;
}

int DailyQuestInfo::GetMaxProcressCount() const { return needAmountForComplete[static_cast<size_t>(Step())]; }

const AssetInfoClass* DailyQuestInfo::GetAssetItem() const {
    const auto step = static_cast<size_t>(Step());
    return step < assetInfo.size() ? &assetInfo[step] : nullptr;
}

// Steps behind the current one are struck through, the current one is bold and underlined, later
// ones stay plain. At step 1 that is 쉬움 struck, 중간 marked and 어려움 plain. Once the quest is
// completed the last step is struck as well.
std::string DailyQuestInfo::GetStepText(int step) const {
    if (step < 0 || step >= STEP_COUNT) return "";
    const std::string& text = stepText[static_cast<size_t>(step)];
    if (step < Step()) return Format::Str("[s]{0}[/s]", text);
    if (step == Step()) return Format::Str(completed ? "[s]{0}[/s]" : "[u][b]{0}[/b][/u]", text);
    return text;
}

std::string DailyQuestInfo::GetInfo() const {
    // The completed line closes its underline.
    const char* format = completed ? "{0}: {1} | {2} | {3} | [u][b]{4}[/b][/u]" : "{0}: {1} | {2} | {3} | {4}";
    return Format::Str(format, stepTitleText, GetStepText(0), GetStepText(1), GetStepText(2), competedText);
}

// Joins step, quest and kind, for example "[쉬움] 환생하기(일일 퀘스트)".
std::string DailyQuestInfo::GetDailyQuestTitle() const {
    return Format::Str("[{0}] {1}({2})", stepText[static_cast<size_t>(Step())], title, dailyQuestTitle);
}

// Shows the largest unit that is not zero and drops the rest: 5 hours 40 minutes reads as 5시, and
// minutes appear once less than an hour is left.
std::string DailyQuestInfo::GetRemainTime() const {
    if (questDate.empty()) return "-";
    const RemainTimeInfo& t = Util::GetRemainTimeInfo(Util::GetDiffSec(Util::NowOnTime(1), Util::Now()));
    if (t.hour >= 1) return Format::Str("{0}{1}", t.hour, Locale::Text("시"));
    if (t.min >= 1) return Format::Str("{0}{1}", t.min, Locale::Text("분"));
    return Format::Str("{0}{1}", t.sec, Locale::Text("초"));
}
