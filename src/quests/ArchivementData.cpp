/*
 * Builds the two achievement lists, passes progress on to the normal entries by id, and turns both
 * lists into save text and back. The constructor fills them from the id range and the fixed
 * ladder; loading matches saved records by position, so the order of both lists is part of the
 * save format. A load decodes the whole text first and merges second, recomputing each restored
 * entry's definition. The periodic check looks only at the ladder; normal entries raise the alarm
 * themselves when their counter changes.
 */
#include "quests/ArchivementData.h"

#include <cmath>

#include "codec/Json.h"
#include "core/UtilReward.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/AlramManager.h"
#include "ui/MessageBoxManager.h"

namespace {

using A = eArchivementID;

AssetInfoClass Item(eItemID id, eItemQuality quality, int64_t count) { return Util::MakeItemReward(id, quality, count); }
AssetInfoClass Jewel(int64_t amount) { return Util::MakeReward(eAssetType::Jewel, amount); }

struct Step {
    int stage;
    AssetInfoClass reward;
};

// Built on the first call and shared afterwards. Saved claims are matched to steps by position, so
// a step inserted in the middle would hand the claims after it to the wrong stages; new steps
// belong at the end.
const std::vector<Step>& Ladder() {
    using I = eItemID;
    using Q = eItemQuality;
    static const std::vector<Step> steps = {
        {50, Item(I::Sword, Q::A, 1)},         {100, Item(I::Bow, Q::A, 1)},          {300, Item(I::Staff, Q::A, 1)},
        {500, Jewel(100)},                     {1000, Jewel(100)},                    {1100, Item(I::Sword, Q::S, 1)},
        {1200, Item(I::Bow, Q::S, 1)},         {1300, Item(I::Staff, Q::S, 1)},       {1500, Jewel(300)},
        {2000, Item(I::BlessingJewel, Q::A, 20)}, {3000, Item(I::BlessingJewel, Q::A, 30)},
        {4000, Item(I::BlessingJewel, Q::A, 40)}, {5000, Item(I::BlessingJewel, Q::A, 50)},
        {6000, Jewel(500)},                    {7000, Jewel(500)},                    {8000, Jewel(500)},
        {9000, Jewel(500)},                    {10000, Jewel(1000)},                  {15000, Jewel(1000)},
        {20000, Jewel(1000)},                  {30000, Jewel(1000)},                  {40000, Jewel(1000)},
        {50000, Jewel(1000)},
    };
    return steps;
}

// Saved achievements whose progress is not taken back on load.
bool NotRestored(size_t i) { return i == 1 || i == 6 || i == 7 || i == 8 || i == 11; }

// The stage mode whose highest stage limits a saved boss-stage level; none for the other achievements.
const eStageMode* BossMode(size_t i) {
    static const eStageMode forest = eStageMode::Forest, ice = eStageMode::IceKingdom, hell = eStageMode::Hellfire;
    switch (i) {
        case 10: return &forest;
        case 12: return &ice;
        case 13: return &hell;
        default: return nullptr;
    }
}

}  // namespace

ArchivementData::ArchivementData(const UserData* owner) : owner_(owner) {
    for (int i = 0; i < static_cast<int>(A::Max); ++i) normalArchivementList.emplace_back(static_cast<A>(i));
    for (const Step& step : Ladder()) stageClearArchivementList.emplace_back(step.stage, step.reward, owner);
}

const UserData* ArchivementData::Owner() const { return owner_ ? owner_ : DataManager::Instance()->userData.get(); }

void ArchivementData::Update() {
    if (engine::Time::frameCount() % ALARM_CHECK_FRAMES != 0) return;
    for (const StageClearArchivementInfo& step : stageClearArchivementList) {
        // Passes over steps not yet reached or already claimed; the first one left ends the check,
        // even when the open window keeps the alarm down.
        if (!step.CanGetReward() || step.IsClaimed()) continue;
        if (!MessageBoxManager::Instance()->IsShowInAllMessageBox(eMessageBoxType::Archivement2))
            AlramManager::SetShowNew(eAlramType::Archivement);
        return;
    }
}

ArchivementInfo* ArchivementData::GetArchivement(eArchivementID archivement) {
    // A negative id turns into a huge unsigned index, so the single comparison below rejects both
    // ends of the range.
    const auto i = static_cast<size_t>(static_cast<int>(archivement));
    return i < normalArchivementList.size() ? &normalArchivementList[i] : nullptr;
}

void ArchivementData::IncreaseCount(eArchivementID archivement, int64_t increseCount) {
    if (ArchivementInfo* entry = GetArchivement(archivement)) entry->IncreaseCount(increseCount);
}

int ArchivementData::GetLevel(eArchivementID archivement) const {
    const ArchivementInfo* entry = const_cast<ArchivementData*>(this)->GetArchivement(archivement);
    return entry ? entry->level : 0;
}

int64_t ArchivementData::GetAccumulateCount(eArchivementID archivement) const {
    const ArchivementInfo* entry = const_cast<ArchivementData*>(this)->GetArchivement(archivement);
    return entry ? entry->accumulateCount : 0;
}

std::string ArchivementData::ToJson() const {
    // Written straight as text (a save takes it whole): the normal list, "|", then the ladder, whose steps
    // carry their stage and reward after the record's own members.
    std::string text = "[";
    for (const ArchivementInfo& entry : normalArchivementList) {
        if (text.size() > 1) text += ',';
        // Viewed as the base record, so the definition that UpdateInfo can recompute stays out of
        // the save.
        codec::AppendJsonText(text, static_cast<const ArchivementInfoClass&>(entry));
    }
    text += "]|[";
    const std::size_t ladderStart = text.size();
    for (const StageClearArchivementInfo& step : stageClearArchivementList) {
        if (text.size() > ladderStart) text += ',';
        codec::AppendJsonText(text, static_cast<const StageClearArchivementInfoClass&>(step));
        text.pop_back();  // the record's closing brace: its members go on
        text += ",\"stage\":";
        codec::AppendJsonText(text, step.stage);
        text += ",\"asset\":";
        codec::AppendJsonText(text, step.asset);
        text += '}';
    }
    text += ']';
    return text;
}

bool ArchivementData::SetData(const std::string& data) {
    if (data.empty()) return true;
    // Text without a bar is read as a normal list alone: substr takes everything and the ladder
    // stays an empty array, leaving its claims as they are.
    const size_t bar = data.find('|');
    codec::Json normal, ladder = codec::Json::array();
    if (!codec::ParseJson(std::string_view(data).substr(0, bar), normal) || !normal.is_array()) return false;
    if (bar != std::string::npos &&
        (!codec::ParseJson(std::string_view(data).substr(bar + 1), ladder) || !ladder.is_array()))
        return false;
    // Both lists are decoded into temporaries before any entry is touched, so a bad record near
    // the end cannot leave a half-loaded state.
    std::vector<ArchivementInfoClass> savedNormal(normal.size());
    for (size_t i = 0; i < normal.size(); ++i)
        if (!codec::FromJson(normal[i], savedNormal[i], nullptr)) return false;
    std::vector<StageClearArchivementInfoClass> savedLadder(ladder.size());
    for (size_t j = 0; j < ladder.size(); ++j)
        if (!codec::FromJson(ladder[j], savedLadder[j], nullptr)) return false;

    const UserData* user = Owner();
    // Stops at the shorter list, so a save with fewer or more entries than the current list still
    // loads; entries it lacks keep their values.
    for (size_t i = 0; i < savedNormal.size() && i < normalArchivementList.size(); ++i) {
        if (NotRestored(i)) continue;
        ArchivementInfo& entry = normalArchivementList[i];
        entry.level = savedNormal[i].level;
        if (const eStageMode* mode = BossMode(i)) {
            // A saved boss-stage level above what the highest stage of its mode allows is cut back.
            const int r = user ? user->GetClearedRealMaxStageLevel(*mode) : 1;
            // One level per started 500 stages: 500 gives 1, 501 gives 2 and 1200 gives 3. With no
            // user data r is 1, so the cap is 1.
            const int cap = static_cast<int>(std::ceil(static_cast<double>(r) / 500.0));
            entry.level = std::max(std::min(entry.level, cap), 0);
        }
        entry.accumulateCount = savedNormal[i].accumulateCount;
        // Must follow the level and come before the alarm check, which compares the counter with
        // the threshold set here.
        entry.UpdateInfo(false);
        entry.CheckCanReward();
    }
    // Only the claimed flag is taken; stage and reward come from the ladder in code, so a changed
    // reward applies to old saves as well.
    for (size_t j = 0; j < savedLadder.size() && j < stageClearArchivementList.size(); ++j)
        stageClearArchivementList[j].claimed = savedLadder[j].claimed;
    return true;
}
