// The game driver's battle info texts (the entries' percentages and their explanation boxes) and the
// potion icons that the world-map and floor dungeons show for the potions drunk before the battle.
#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "combat/Unit.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "worldmap/PotionBuffItem.h"

namespace {

// The whole part of the stamina factor, times 100: 7.3 shows 700.
int64_t StaminaPercent() { return static_cast<int64_t>(std::trunc(Unit::GetStaminaBuffFactor())) * 100; }

// The guild's ally penalty in per cent.
int64_t GuildPenaltyPercent() { return static_cast<int64_t>(std::lround(Unit::GetMyAllyPenaltyRate() * 100.0f)); }

// The minus sign comes from the number itself, so only values of zero and above need a template
// with a sign: -15 gives "-15%", 15 gives "+15%" and 0 gives "+0%".
std::string SignedPercent(int value) { return Format::Str(value < 0 ? "{0}%" : "+{0}%", value); }

void ShowExplanation(GameManager* game, const std::string& text) {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(game, eMessageBoxType::SimpleOK, text);
}

}  // namespace

// Writes one entry's text and leaves its visibility alone. The enum value is the index into
// leftPvPBuffLabel, so the order of the two must match; an index past the end or an empty slot
// changes nothing.
void GameManager::UpdateBuffLabel(eBuffInfo buffInfo) {
    const size_t i = static_cast<size_t>(buffInfo);
    widgets::Label* label = i < leftPvPBuffLabel.size() ? leftPvPBuffLabel[i].get() : nullptr;
    if (!label) return;
    switch (buffInfo) {
        case eBuffInfo::PvPStamina: label->SetText(Format::Str("+{0}%", StaminaPercent())); break;
        // The minus is part of the template, so the helper has to supply the size of the penalty
        // as a positive number: a rate of 0.15 becomes 15 and shows "-15%".
        case eBuffInfo::GuildResearchRankPenalty: label->SetText(Format::Str("-{0}%", GuildPenaltyPercent())); break;
        case eBuffInfo::AliveAllyCountPenalty:
            label->SetText(Format::Str("-{0}%", Unit::GetAliveCountPenaltyPercentage()));
            break;
        case eBuffInfo::EnemyHeroStatBuff: label->SetText(SignedPercent(Unit::GetEnemyHeroStatBuffPercentage())); break;
        default: break;
    }
}

void GameManager::OnClick_PvPStaminaBuff() {
    ShowExplanation(this, Format::Str(Locale::Text("아군, 적군 체력 {0}% 증가"), StaminaPercent()));
}

void GameManager::OnClick_PvPAllyDebuff() {
    ShowExplanation(this, Format::Str(Locale::Text("아군의 모든 스텟 {0}% 감소"), GuildPenaltyPercent()));
}

void GameManager::OnClick_PvPAllyDebuff2() {
    ShowExplanation(this, Format::Str(Locale::Text("생존 아군수 감소로 인한 아군의 공격력, 방어력 {0}% 감소"),
                                      Unit::GetAliveCountPenaltyPercentage()));
}

void GameManager::OnClick_EnemyHeroBuff() {
    const int value = Unit::GetEnemyHeroStatBuffPercentage();
    // The name and the number are joined here, so the sign follows the same rule as on the label:
    // 20 ends in "+20%", -20 in "-20%".
    ShowExplanation(this, Format::Str(value < 0 ? "{0} {1}%" : "{0} +{1}%", Locale::Text("적 영웅 모든 스텟"), value));
}

// ---- potion icons

void GameManager::ShowPotionBuff(const std::vector<std::shared_ptr<ItemInfo>>& portionItemList) {
    // Icons are added to whatever the grid already holds. RemovePotionBuff has to run first, as
    // the floor dungeons do on entry, or icons of an earlier battle stay beside the new ones.
    widgets::Grid* grid = potionBuffGrid.get();
    if (!grid) return;
    for (const auto& potion : portionItemList) {
        if (!potion) continue;  // an empty slot
        engine::GameObject* icon = Util::CreateGameObject(eGamePrefabType::UI, PotionBuffItem::TEMPLATE);
        if (!icon) return;
        // Parent first: the local scale and position set below are relative to the grid.
        icon->SetParent(grid->gameObject(), false);
        icon->transform().SetLocalScale({1, 1, 1});
        icon->transform().SetLocalPosition({0, 0, 0});
        if (PotionBuffItem* item = icon->GetComponent<PotionBuffItem>()) item->Init(potion);
    }
    // One layout pass after the loop is enough, since every icon was placed at the grid's origin.
    grid->Reposition();
}

void GameManager::RemovePotionBuff() {
    if (widgets::Grid* grid = potionBuffGrid.get()) Util::DestroyChild(grid->gameObject(), false);
}
