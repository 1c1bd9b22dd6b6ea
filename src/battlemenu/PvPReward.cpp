/*
 * Fills the PvP reward window: a drop-down of ladders and, for the chosen one, a table of rank
 * tiers with up to two rewards per row. RegisterTemplate has to run first, since the rows are
 * created by template name. Show fills the drop-down and opens the season ladder;
 * ShowPvPRewardData switches the ladder, and AddItem builds its rows from the common data.
 */
#include "battlemenu/PvPReward.h"

#include "battlemenu/CommonData.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "server/SystemPopupManager.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"

namespace P = ItemWindowParts;

void PvPReward::RegisterTemplate() {
    const std::string row = Util::GetPrefabPath(eGamePrefabType::UI, PvPRewardItem::TEMPLATE_NAME);
    // Both templates are registered only if their path is still free, so calling this again
    // changes nothing.
    if (!engine::Templates::Exists(row))
        engine::Templates::Register(row, [](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, PvPRewardItem::TEMPLATE_NAME);
            auto* item = go->AddComponent<PvPRewardItem>();
            item->ranking = P::Label(go, "Ranking");
            for (int i = 0; i < 2; ++i) {
                item->icon[i] = P::Sprite(go, "Icon" + std::to_string(i));
                item->title[i] = P::Label(go, "Title" + std::to_string(i));
            }
            return go;
        });
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "PvPReward";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        ItemWindowParts::List rows;
        engine::GameObject* go = Build<PvPReward>(parent, "PvPReward", rows);
        go->GetComponent<PvPReward>()->list = rows;
        return go;
    });
}

void PvPReward::Show() {
    ShowFrame(Locale::Text("PvP 보상"));
    if (SelectUI* pick = DropDownToFill()) {
        pick->Init(this, LIST_WIDTH);
        // Emptied before filling, so that entries do not pile up if the same drop-down is filled
        // again.
        pick->Clear();
        for (ePvPType t : {ePvPType::Season, ePvPType::BeginnerDaily, ePvPType::IntermediateDaily, ePvPType::ExpertDaily,
                           ePvPType::MasterDaily, ePvPType::ProDaily})
            pick->AddItem(static_cast<int>(t), Util::GetPvPName(t), 0);
        // The total server ladder is offered only where the server group has it enabled. The
        // entry's number is the ladder's enum value, as for the others.
        if (SystemPopupManager::Instance()->IsEnableTotalServerPvPOnServerGroup())
            pick->AddItem(static_cast<int>(ePvPType::TotalServerPvP), Util::GetPvPName(ePvPType::TotalServerPvP), 0);
    }
    ShowPvPRewardData(ePvPType::Season);
}

void PvPReward::ShowPvPRewardData(ePvPType type) {
    // Set before the table is shown, because AddItem picks the ranking list by it.
    pvpType = type;
    ShowTable(Util::GetPvPName(type));
}

void PvPReward::AddItem() {
    const CommonData* common = DataManager::Instance()->commonData.get();
    // Without common data no rows are made and EndTable is not reached.
    if (!common) return;
    for (const PvPRewardAsset& reward : common->pvpRewardInfo.GetRankingList(pvpType).rewardItem) {
        engine::GameObject* go = P::MakeRow(list, PvPRewardItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<PvPRewardItem>() : nullptr) row->Init(reward);
    }
    EndTable();
}

void PvPRewardItem::Init(const PvPRewardAsset& r) {
    reward = r;
    P::SetText(ranking, Util::GetPvPRewardTierString(r.tier));
    for (size_t i = 0; i < icon.size(); ++i) {
        // Stops at the shorter of the two lists, so an asset without an amount is not shown. With
        // one asset, the second icon and title are left untouched.
        if (i >= r.asset.size() || i >= r.amount.size()) break;
        const eAssetType asset = r.asset[i];
        if (widgets::Sprite* s = icon[i].get()) {
            // The atlas comes first because the sprite name refers to an entry in it, and assets
            // may lie in different atlases.
            s->atlas = HudScene::GetAtlas(Util::GetAssetAtlas(asset));
            s->SetSpriteName(Util::GetAssetSprite(asset));
        }
        P::SetText(title[i], Format::Str("{0} {1}{2}", Util::GetAssetString(asset), r.amount[i], Util::GetAssetAmountString(asset)));
    }
}
