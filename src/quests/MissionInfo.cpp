/*
 * Gives a mission its title and rewards from a fixed table in which the numeric value of
 * eMissionID is the row index. The table holds title keys; the constructor looks up the text and
 * stores it, so a mission keeps the title it was made with. Two small helpers write the reward
 * entries, one for plain assets and one for items, and each mission gets its own copy of its row's
 * rewards.
 */
#include "quests/MissionInfo.h"

#include <string_view>
#include <vector>

#include "core/Format.h"
#include "core/Locale.h"

namespace {

using I = eItemID;
using Q = eItemQuality;
using A = eAssetType;

AssetInfoClass Asset(A type, int64_t amount) {
    AssetInfoClass a;
    a.assetType = type;
    a.amount = amount;
    return a;
}

// The amount defaults to one: Item(I::Sword, Q::C) is a single sword, Item(I::Metal, Q::C, 20) is
// twenty units.
AssetInfoClass Item(I id, Q quality, int64_t amount = 1) {
    AssetInfoClass a;
    a.assetType = A::Item;
    a.itemID = id;
    a.itemQuility = quality;
    a.amount = amount;
    return a;
}

struct MissionRow {
    std::string_view title;
    std::vector<AssetInfoClass> rewards;  // owned: a braced list's array would not outlive the table's making
};

// By eMissionID.
const std::vector<MissionRow>& Table() {
    // The order is part of the data: a row inserted or removed without the same change in
    // eMissionID shifts the title and rewards of every mission after it. The list is built at the
    // first call and lives until the program ends, so references to its rows stay valid.
    static const std::vector<MissionRow> rows = {
        {Locale::Key("퀘스트 오픈하기"), {Asset(A::Silver, 3000)}},
        {Locale::Key("퀘스트 완료 자동화하기"), {Item(I::Sword, Q::C), Item(I::Staff, Q::C), Item(I::Bow, Q::C)}},
        {Locale::Key("영웅 레벨업하기"), {Item(I::ClothArmor, Q::C), Item(I::LeatherArmor, Q::C), Item(I::ChainArmor, Q::C)}},
        {Locale::Key("장비 자동 착용하기"), {Item(I::RareRune1, Q::B), Item(I::RareRune2, Q::B)}},
        {Locale::Key("룬 장착하기"), {Item(I::Sword, Q::C), Item(I::Essence, Q::C, 50), Item(I::Panel, Q::C, 30)}},
        {Locale::Key("장비 아이템 분해하기"), {Item(I::Metal, Q::C, 20), Item(I::Fabric, Q::C, 20), Item(I::Staff, Q::C)}},
        {Locale::Key("장비 아이템 강화하기"), {Asset(A::Gold, 100), Asset(A::Speed3X, 24)}},
        {Locale::Key("{0} 스테이지 클리어하기"), {Asset(A::Gold, 100), Item(I::NecklaceDealer, Q::B)}},
        {Locale::Key("환생하기"), {Asset(A::Gold, 100), Item(I::TrinketDealer, Q::B)}},
        {Locale::Key("영웅 강화하기"), {Asset(A::Gold, 100)}},
        {Locale::Key("영웅 스킬 레벨업하기"), {Asset(A::Gold, 2000), Item(I::Essence, Q::S, 5), Item(I::DragonHeart, Q::S, 2)}},
        {Locale::Key("영웅 승급하기"), {Asset(A::Jewel, 200), Item(I::RingHunter, Q::B)}},
        {Locale::Key("영웅 구매하기"), {Asset(A::Jewel, 100)}},
        {Locale::Key("새 영웅 배치하기"), {Asset(A::Silver, 5000)}},
        {Locale::Key("리셋된 퀘스트 다시 오픈하기"), {Asset(A::Silver, 5000)}},
        {Locale::Key("리셋된 퀘스트 완료 자동화 다시하기"), {Asset(A::Jewel, 20)}},
        {Locale::Key("영웅 레벨업 자동화 하기"), {Asset(A::Gold, 1000)}},
        {Locale::Key("던전 클리어하기"), {Item(I::StrangeEgg, Q::B, 10), Item(I::RingMage, Q::B)}},
        {Locale::Key("유물 구입하기"), {Asset(A::Gold, 1000)}},
        {Locale::Key("유물 배치하기"), {Asset(A::Gold, 1000)}},
        {Locale::Key("무료 게임 2배속 사용하기"), {Asset(A::Jewel, 20)}},
        {Locale::Key("초보자 PvP 검색하기"), {Asset(A::Jewel, 30)}},
        {Locale::Key("모든 미션 클리어"), {Asset(A::Gold, 1000)}},
    };
    return rows;
}

constexpr int kStageClearLevel = 20;  // the stage the StageClear title names

}  // namespace

MissionInfo::MissionInfo(eMissionID id) : missionID(id) {
    const auto index = static_cast<size_t>(id);
    // An id without a row leaves the title empty and the rewards none. A negative id is caught as
    // well, since the cast to size_t turns it into a huge index.
    if (index >= Table().size()) return;
    const MissionRow& row = Table()[index];
    title = Locale::Text(row.title);
    // The number goes in after the lookup, so the key stays the same for any stage and each
    // translation can put {0} where its grammar needs it. The title then names stage 20.
    if (id == eMissionID::StageClear) title = Format::Str(title, kStageClearLevel);
    rewardList.assign(row.rewards.begin(), row.rewards.end());
}
