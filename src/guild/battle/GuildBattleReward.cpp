#include "guild/battle/GuildBattleReward.h"

#include "battlemenu/CommonData.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void GuildBattleReward::RegisterTemplate() {
    const std::string row = Util::GetPrefabPath(eGamePrefabType::UI, GuildBattleRewardItem::TEMPLATE_NAME);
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
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildBattleReward");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildBattleReward>();
        engine::Ref<GuildBattleReward> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->grid = P::MakeList(body, "Scroll", 1);
        engine::GameObject* top = P::Object(body, "TopPanel");
        top->AddComponent<widgets::Panel>();
        w->topPanel = top;
        w->currentPvPReward = P::Label(top, "CurrentPvPReward");
        P::Button(top, "SelectPvP", [self] {
            if (GuildBattleReward* r = self.get()) r->OnClick_SelectPvP();
        });
        engine::GameObject* drop = P::Object(top, "SelectUI");
        auto* s = drop->AddComponent<SelectUI>();
        s->frame = P::Sprite(drop, "Frame");
        s->grid = P::Object(drop, "Grid")->AddComponent<widgets::Grid>();
        drop->SetActive(false);
        w->selectPvPType = s;
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void GuildBattleReward::Show() {
    if (widgets::Panel* own = gameObject()->GetComponent<widgets::Panel>())
        if (engine::GameObject* top = topPanel.get())
            if (auto* p = top->GetComponent<widgets::Panel>()) p->depth = own->depth + 1;
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("길드전 보상"));
    }
    P::SetText(info, Locale::Text("시즌 종료 후 보상은 우편함으로 자동 발송됩니다."));
    SelectUI* pick = selectPvPType.get();
    if (pick && !builtRows) {
        builtRows = true;
        pick->Init(this, LIST_WIDTH);
        pick->Clear();
        for (eGuildBattleType t : {eGuildBattleType::RepresentativeHero, eGuildBattleType::Elite,
                                   eGuildBattleType::GuildExperience})
            pick->AddItem(static_cast<int>(t), Util::GetGuildBattleName(t), 0);
    }
    if (pick) pick->SetSelect(0);
    ShowPvPRewardData(eGuildBattleType::RepresentativeHero);
}

void GuildBattleReward::ShowPvPRewardData(eGuildBattleType type) {
    battleType = type;
    P::SetText(currentPvPReward, Util::GetGuildBattleName(type));
    grid.Clear();
    engine::Ref<GuildBattleReward> self(this);
    CancelInvoke("GuildBattleReward.AddItem");  // a quick second pick builds its own table only
    Invoke("GuildBattleReward.AddItem", ROWS_DELAY, [self] {
        if (GuildBattleReward* r = self.get()) r->AddItem();
    });
}

void GuildBattleReward::AddItem() {
    const CommonData* common = DataManager::Instance()->commonData.get();
    if (!common) return;
    for (const GuildBattleRewardAsset& reward : common->guildBattleRewardInfo.GetRankingList(battleType).rewardItem) {
        engine::GameObject* go = P::MakeRow(grid, GuildBattleRewardItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<GuildBattleRewardItem>() : nullptr) row->Init(reward);
    }
    if (widgets::Grid* g = grid.grid.get()) g->Reposition();
}

void GuildBattleReward::OnClick_SelectPvP() {
    SoundManager::PlayButtonClick();
    if (SelectUI* s = selectPvPType.get()) s->Show();
}

void GuildBattleRewardItem::Init(const GuildBattleRewardAsset& r) {
    reward = r;
    P::SetText(ranking, Util::GetGuildBattleRewardTierString(r.tier));
    P::SetText(guildPoint, Format::Str("{0} {1}{2}", Locale::Text("길드 포인트"), r.guildPointAmount, Locale::Text("점")));
    if (r.asset.empty() || r.amount.empty()) return;  // a tier the server sent without a reward
    const eAssetType asset = r.asset[0];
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
