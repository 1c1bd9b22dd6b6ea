/*
 * Shows the reward table of one guild battle kind at a time and builds its rows from the common
 * data. Show fills the drop-down when needed, selects the first kind and asks for its table;
 * ShowPvPRewardData stores the kind by which AddItem picks the reward list. Each row then writes
 * its ranking, guild points and first reward. The row template must be registered before AddItem
 * can make rows from it.
 */
#include "guild/battle/GuildBattleReward.h"

#include "battlemenu/CommonData.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"

namespace P = ItemWindowParts;

void GuildBattleReward::RegisterTemplate() {
    const std::string row = Util::GetPrefabPath(eGamePrefabType::UI, GuildBattleRewardItem::TEMPLATE_NAME);
    // The two templates are tested separately, so a row template that already exists does not stop
    // the window from being registered.
    if (!engine::Templates::Exists(row))
        engine::Templates::Register(row, [](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, GuildBattleRewardItem::TEMPLATE_NAME);
            auto* item = go->AddComponent<GuildBattleRewardItem>();
            item->ranking = P::Label(go, "Ranking");
            item->guildPoint = P::Label(go, "GuildPoint");
            item->assetIcon = P::Sprite(go, "AssetIcon");
            item->assetAmount = P::Label(go, "AssetAmount");
            return go;
        });
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildBattleReward";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        ItemWindowParts::List rows;
        engine::GameObject* go = Build<GuildBattleReward>(parent, "GuildBattleReward", rows);
        go->GetComponent<GuildBattleReward>()->grid = rows;
        return go;
    });
}

void GuildBattleReward::Show() {
    ShowFrame(Locale::Text("길드전 보상"));
    // When this gives null, the drop-down entries are left as they are.
    if (SelectUI* pick = DropDownToFill()) {
        pick->Init(this, LIST_WIDTH);
        pick->Clear();
        for (eGuildBattleType t : {eGuildBattleType::RepresentativeHero, eGuildBattleType::Elite,
                                   eGuildBattleType::GuildExperience})
            pick->AddItem(static_cast<int>(t), Util::GetGuildBattleName(t), 0);
    }
    // Index 0 is RepresentativeHero, the first kind added above, so the selection agrees with the
    // table loaded next.
    if (SelectUI* pick = selectPvPType.get()) pick->SetSelect(0);
    ShowPvPRewardData(eGuildBattleType::RepresentativeHero);
}

void GuildBattleReward::ShowPvPRewardData(eGuildBattleType type) {
    // Has to be stored before the table is built, because AddItem takes no argument and reads the
    // kind from here.
    battleType = type;
    ShowTable(Util::GetGuildBattleName(type));
}

void GuildBattleReward::AddItem() {
    const CommonData* common = DataManager::Instance()->commonData.get();
    // Without common data no rows are added and EndTable is not called.
    if (!common) return;
    for (const GuildBattleRewardAsset& reward : common->guildBattleRewardInfo.GetRankingList(battleType).rewardItem) {
        engine::GameObject* go = P::MakeRow(grid, GuildBattleRewardItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<GuildBattleRewardItem>() : nullptr) row->Init(reward);
    }
    EndTable();
}

void GuildBattleRewardItem::Init(const GuildBattleRewardAsset& r) {
    reward = r;
    P::SetText(ranking, Util::GetGuildBattleRewardTierString(r.tier));
    P::SetText(guildPoint, Format::Str("{0} {1}{2}", Locale::Text("길드 포인트"), r.guildPointAmount, Locale::Text("점")));
    if (r.asset.empty() || r.amount.empty()) return;  // a tier the server sent without a reward
    // Only the first asset and the first amount are shown, and the test above makes both indexes
    // valid.
    const eAssetType asset = r.asset[0];
    // Stays empty when the jewel lookup fails; the amount is then still written, and the icon is
    // left as it was.
    std::string name;
    widgets::Sprite* icon = assetIcon.get();
    if (asset == eAssetType::Item) {
        // The reward names no item: the tiers pay blessing jewels.
        if (ItemInfo::Ptr jewel = ItemData::Instance()->GetItem(eItemID::BlessingJewel, eItemQuality::A)) {
            name = jewel->GetItemName(false);
            if (icon) {
                icon->atlas = Util::GetAtlas(jewel->GetAtlas());
                icon->SetSpriteName(jewel->GetSprite());
            }
        }
    } else {
        name = Util::GetAssetString(asset);
        if (icon) {
            icon->atlas = Util::GetAtlas(Util::GetAssetAtlas(asset));
            icon->SetSpriteName(Util::GetAssetSprite(asset));
        }
    }
    P::SetText(assetAmount, Format::Str("{0} {1}{2}", name, r.amount[0], Util::GetAssetAmountString(asset)));
}
