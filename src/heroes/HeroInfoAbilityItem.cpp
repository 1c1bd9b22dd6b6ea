/*
 * Shows one stat of a hero, or the battle power, and sells stat levels for soul dust.
 * UpdateStatInfo writes the whole row and calls UpdateInfo for the parts a purchase changes:
 * title, price and button state. CanPay decides whether the button is enabled, both there and in
 * the periodic check of FixedUpdate. A click checks the same conditions again before it pays, then
 * has the live hero view refresh.
 */
#include "heroes/HeroInfoAbilityItem.h"

#include "battle/GameManager.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Time.h"
#include "heroes/HeroInfoUI.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;
namespace E = ExtensionMethods;
using K = eMessageBoxType;

HeroInfoAbilityItem* HeroInfoAbilityItem::Create(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, "HeroInfoAbilityItem");
    auto* row = go->AddComponent<HeroInfoAbilityItem>();
    // The button callbacks hold a Ref and test it, so a click does nothing once the row is gone.
    engine::Ref<HeroInfoAbilityItem> self(row);
    row->title = P::Label(P::Button(go, "Info", [self] {
                              if (HeroInfoAbilityItem* s = self.get()) s->OnClick_Info();
                          })->gameObject(),
                          "Title");
    row->abbValue = P::Label(go, "AbbValue");
    row->realValue = P::Label(go, "RealValue");
    row->maxValue = P::Label(go, "MaxValue");
    engine::GameObject* box = P::Object(go, "ButtonContainer");
    row->buttonContainer = box;
    row->buttonFrame = P::Button(box, "Button", [self] {
        if (HeroInfoAbilityItem* s = self.get()) s->OnClick_StatLevelUp();
    });
    row->level = P::Label(row->buttonFrame->gameObject(), "Level");
    row->amount = P::Label(row->buttonFrame->gameObject(), "Amount");
    // A row 700 x 100: the stat's help at the left, the three values, the stat level-up button at the right.
    namespace L = widgets::Layout;
    L::Place(row->title->gameObject()->parent(), {-270, 0}, {150, 50});
    L::Place(row->abbValue->gameObject(), {-90, 0}, {100, 30});
    L::Place(row->realValue->gameObject(), {10, 0}, {100, 30});
    L::Place(row->maxValue->gameObject(), {110, 0}, {100, 30});
    L::Place(row->buttonFrame->gameObject(), {260, 0}, {150, 60});
    return row;
}

void HeroInfoAbilityItem::Init(UserCharacterInfo* shown, eStatType shownStat) {
    hero = shown;
    stat = shownStat;
    UpdateStatInfo();
}

void HeroInfoAbilityItem::UpdateStatInfo() {
    if (!hero) return;
    // Hidden first, because the battle power branch returns early and must not leave a button from
    // an earlier stat.
    P::SetActive(buttonContainer, false);
    if (!IsStatRow()) {
        P::SetText(title, Locale::Text("전투력"));
        const int64_t v = hero->GetTotalBattlePower(eUserInfoType::Normal);
        P::SetText(abbValue, E::ToAbbFormat(v));
        P::SetText(realValue, E::ToNumberFormat(v));
        P::SetText(maxValue, "-");
        return;
    }
    // Must be set before UpdateInfo: CanPay is false while the material is null, which would
    // disable the button.
    materialItem = ItemData::Instance()->GetItem(eItemID::DustOfSoul);
    UpdateInfo();
    P::SetText(level, Locale::Text("레벨업"));
    P::SetActive(buttonContainer, Util::CanStatLevelUp(hero->GetJob(), stat));
    // Stats 0 to 3 are whole numbers without a maximum; the later ones are fractions shown as
    // percentages.
    if (static_cast<int>(stat) < 4) {
        const int64_t v = hero->GetTotalStatLongValue(stat, 0, 1.0f, eUserInfoType::Normal);
        P::SetText(abbValue, E::ToAbbFormat(v));
        P::SetText(realValue, E::ToNumberFormat(v));
        P::SetText(maxValue, "-");
        return;
    }
    // A total of 0.25 becomes 25%. Critical damage is displayed on top of a base of 200, so 0.5
    // reads 250%.
    float p = hero->GetTotalStatFloatValue(stat, 0, 1.0f) * 100.0f;
    if (stat == eStatType::CriticalDamage) p += 200.0f;
    const std::string shown = Format::Str("{0}%", E::ToDecimalPointFormat(p, 1));
    P::SetText(abbValue, shown);
    P::SetText(realValue, shown);
    float limit = DataManager::GetLimitSkillValuePercent(stat);
    // Compared before the critical damage base is added, since both values stand for a maximum
    // shown as a dash. The limit is already in percent: 300 for critical damage is displayed as
    // 500%.
    if (limit == 0.0f || limit == 99900.0f) {
        P::SetText(maxValue, "-");
    } else {
        if (stat == eStatType::CriticalDamage) limit += 200.0f;
        P::SetText(maxValue, Format::Str("{0}%", limit));
    }
}

// Needs both enough dust for the next level and a stat that can still rise.
bool HeroInfoAbilityItem::CanPay() const {
    if (!hero || !materialItem) return false;
    return InventoryManager::Instance()->GetItemCount(*materialItem) >= hero->GetAmountDustForStatLevelUp(stat, 0) &&
           hero->CanStatLevelUp(stat);
}

void HeroInfoAbilityItem::UpdateInfo() {
    if (!hero || !IsStatRow()) return;
    const std::string name = Util::GetStatName(stat, hero->GetJob());
    const int lv = hero->GetStatLevel(stat);
    // A raised stat adds its level and the gain from levels alone: a fraction of 0.015 at level 3
    // gives "(3 lv, +1.5%)". At level 0 the title is just the name.
    if (lv > 0 && static_cast<int>(stat) < 4)
        P::SetText(title, Format::Str("{0}\r\n({1} lv, +{2})", name, lv, hero->GetStatLevelLongValue(stat)));
    else if (lv > 0)
        P::SetText(title, Format::Str("{0}\r\n({1} lv, +{2}%)", name, lv,
                                      E::ToDecimalPointFormat(hero->GetStatLevelFloatValue(stat) * 100.0f, 1)));
    else
        P::SetText(title, name);
    P::SetText(amount, Format::Str("x{0}", hero->GetAmountDustForStatLevelUp(stat, 0)));
    P::SetEnabled(buttonFrame, CanPay());
}

void HeroInfoAbilityItem::FixedUpdate() {
    // Dust can change outside this row, so the button is checked again, but only on frame numbers
    // divisible by 60 to keep the bag lookups rare.
    if (GameManager::inited && IsStatRow() && P::IsActive(buttonContainer) && engine::Time::frameCount() % 60 == 0)
        P::SetEnabled(buttonFrame, CanPay());
}

void HeroInfoAbilityItem::OnClick_Info() {
    const std::string text = Util::GetStatDescription(stat);
    // A stat without a description gives neither sound nor box.
    if (text.empty()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::SimpleOK, text);
}

void HeroInfoAbilityItem::OnClick_StatLevelUp() {
    SoundManager::PlayButtonClick();
    if (!hero || !materialItem || !IsStatRow()) return;
    // Read once before the level changes, so the check, the message and the payment use the same
    // amount.
    const int cost = hero->GetAmountDustForStatLevelUp(stat, 0);
    InventoryManager* bag = InventoryManager::Instance();
    // The button may still be enabled from an earlier check, so the count is tested again; a
    // shortage opens the message and takes nothing.
    if (bag->GetItemCount(*materialItem) < cost) {
        MessageBoxManager::Instance()->Show(this, K::NotEnoughItemConfirm, materialItem, cost);
        return;
    }
    if (!hero->CanStatLevelUp(stat)) return;  // the cap of a fractional stat: the button is off
    bag->ConsumeItem(*materialItem, cost);
    hero->DoStatLevelUp(stat, 0);
    if (HeroInfoUI* view = HeroInfoUI::Live()) view->UpdateInfo(false);
    // Rewrites this row's title, price and button for the new level; the value columns are written
    // by UpdateStatInfo.
    UpdateInfo();
}
