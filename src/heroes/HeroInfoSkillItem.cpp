/*
 * Builds one skill row and sells single levels of its skill for gold. Create makes the widgets and
 * ties their taps to the handlers, then Init gives the row its skill and UpdateInfo fills in the
 * text, the price and the button state. FixedUpdate repeats UpdateInfo, so gold gained or spent
 * elsewhere reaches the row without an event. A level-up checks the skill and the gold again
 * before it charges.
 */
#include "heroes/HeroInfoSkillItem.h"

#include "combat/SkillData.h"
#include "combat/eEffectType.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UIEffectManager.h"
#include "engine/Time.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

HeroInfoSkillItem* HeroInfoSkillItem::Create(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, "HeroInfoSkillItem");
    auto* row = go->AddComponent<HeroInfoSkillItem>();
    engine::Ref<HeroInfoSkillItem> self(row);
    // Taps hold a reference rather than the bare row, so a tap that arrives after the row is gone
    // finds null and does nothing.
    auto tap = [self](void (HeroInfoSkillItem::*handler)()) {
        return [self, handler] {
            if (HeroInfoSkillItem* s = self.get()) (s->*handler)();
        };
    };
    row->icon = P::Button(go, "Icon", tap(&HeroInfoSkillItem::OnClick_Item))->gameObject()->GetComponent<widgets::Sprite>();
    row->skillName = P::Label(go, "SkillName");
    row->skillDesc = P::Label(go, "SkillDesc");
    row->levelUpButton = P::Button(go, "LevelUp", tap(&HeroInfoSkillItem::OnClick_LevelUp));
    row->levelUpLabel = P::Label(row->levelUpButton->gameObject(), "Label");
    row->assetIcon = P::Sprite(row->levelUpButton->gameObject(), "AssetIcon");
    row->assetAmount = P::Label(row->levelUpButton->gameObject(), "AssetAmount");
    row->buttonCollider = P::Button(go, "ButtonCollider", tap(&HeroInfoSkillItem::OnClick_Item))->gameObject();
    // A row 700 x 100: icon, the name and text (the row's own touch), the level-up button at the right.
    namespace L = widgets::Layout;
    L::Place(row->icon->gameObject(), {-300, 0}, {80, 80});
    L::Place(row->skillName->gameObject(), {-50, 25}, {300, 30});
    L::Place(row->skillDesc->gameObject(), {-50, -15}, {300, 60});
    L::Place(row->buttonCollider.get(), {-50, 0}, {300, 90});
    L::Place(row->levelUpButton->gameObject(), {260, 0}, {150, 64});
    return row;
}

// With a total level of 13 of which 3 are additional, the text ends in "Lv.13[00FF00](+3)[-]",
// where the tags colour only the bracketed part. With no additional level the skill's own level is
// shown.
std::string HeroInfoSkillItem::NameText(SkillData& s) {
    const int extra = s.GetAdditionalSkillLevel();
    if (extra != 0) return Format::Str("{0} Lv.{1}[00FF00](+{2})[-]", s.GetSkillName(), s.GetTotalSkillLevel(), extra);
    return Format::Str("{0} Lv.{1}", s.GetSkillName(), s.level);
}

// A null skill is accepted: the button still gets its label, and UpdateInfo returns before it
// reads the skill.
void HeroInfoSkillItem::Init(SkillData* shown) {
    skill = shown;
    if (skill)
        if (widgets::Sprite* s = icon.get()) s->SetSpriteName(skill->icon);
    P::SetText(levelUpLabel, Format::Str("+1 {0}", Locale::Text("레벨업")));
    inited = true;
    UpdateInfo();
}

void HeroInfoSkillItem::UpdateInfo() {
    if (!skill) return;
    P::SetText(skillName, NameText(*skill));
    P::SetText(skillDesc, skill->GetShortSkillDescription());
    const int64_t cost = skill->GetLevelUpCost(1);
    P::SetText(assetAmount, ExtensionMethods::ToAbbFormat(cost));
    // The same two tests as in OnClick_LevelUp: one more level must be allowed, and gold equal to
    // the price is enough.
    const bool enabled =
        skill->CanLevelUp(1) && DataManager::Instance()->GetAssetAmount(eAssetType::Gold) >= cost;
    P::SetEnabled(levelUpButton, enabled);
    P::SetActive(buttonCollider, !enabled);
}

// The refresh is tied to frame numbers divisible by 30, so the button can lag behind the gold for
// a moment.
void HeroInfoSkillItem::FixedUpdate() {
    if (inited && engine::Time::frameCount() % 30 == 0) UpdateInfo();
}

void HeroInfoSkillItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (skill) MessageBoxManager::Instance()->Show(this, K::SkillInfo, skill, true);
}

// The skill may have changed while its window was open, so the row is refreshed at once instead of
// at the next poll.
void HeroInfoSkillItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    if (messageBoxType == K::SkillInfo) UpdateInfo();
}

void HeroInfoSkillItem::OnClick_LevelUp() {
    SoundManager::PlayButtonClick();
    if (!skill || !skill->CanLevelUp(1)) return;
    // Read before the level goes up, so the amount checked is also the amount charged.
    const int64_t cost = skill->GetLevelUpCost(1);
    DataManager* data = DataManager::Instance();
    if (data->GetAssetAmount(eAssetType::Gold) < cost) {
        MessageBoxManager::Instance()->Show(this, K::NotEnoughAssetConfirm, eAssetType::Gold, cost, true);
        return;
    }
    UIEffectManager::Instance()->ShowEffect(eEffectType::LevelUpEffect, icon.get(), 0.5f);
    data->UpdateAsset(eAssetType::Gold, -cost);
    skill->DoIncreaseLevel(1);
    UpdateInfo();
    // A level bought on any row completes the mission, although the arrow points at the first row
    // only.
    if (MissionManager::GetCurrentMissionID() == eMissionID::HeroSkillLevelUp) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
}

void HeroInfoSkillItem::ShowQuestArrow() {
    if (gameObject()->activeInHierarchy() && MissionManager::GetCurrentMissionID() == eMissionID::HeroSkillLevelUp &&
        levelUpButton)
        SelectArrow::DoShow(levelUpButton->gameObject(), GUIDE_ARROW_DEPTH);
}
