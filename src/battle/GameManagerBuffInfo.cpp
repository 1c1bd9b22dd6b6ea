// The battle info panel of the driver: which stat changes apply in this battle, each with its percentage.
#include <cmath>

#include "battle/GameManager.h"
#include "combat/Unit.h"
#include "core/Format.h"
#include "engine/GameObject.h"
#include "widgets/Label.h"

namespace {

size_t Slot(eBuffInfo buffInfo) { return static_cast<size_t>(buffInfo); }

}  // namespace

void GameManager::ShowBuffInfo(eBuffInfo buffInfo) {
    if (Slot(buffInfo) >= leftPvPBuff.size()) return;
    if (engine::GameObject* entry = leftPvPBuff[Slot(buffInfo)].get()) entry->SetActive(true);
    UpdateBuffLabel(buffInfo);
}

void GameManager::HideBuffInfo(eBuffInfo buffInfo) {
    if (Slot(buffInfo) >= leftPvPBuff.size()) return;
    if (engine::GameObject* entry = leftPvPBuff[Slot(buffInfo)].get()) entry->SetActive(false);
}

void GameManager::UpdateBuffLabel(eBuffInfo buffInfo) {
    if (Slot(buffInfo) >= leftPvPBuffLabel.size()) return;
    widgets::Label* label = leftPvPBuffLabel[Slot(buffInfo)].get();
    if (!label) return;
    switch (buffInfo) {
        case eBuffInfo::PvPStamina:
            label->SetText(Format::Str("+{0}%", static_cast<int64_t>(std::trunc(Unit::GetStaminaBuffFactor())) * 100));
            break;
        case eBuffInfo::AliveAllyCountPenalty:
            label->SetText(Format::Str("-{0}%", Unit::GetAliveCountPenaltyPercentage()));
            break;
        case eBuffInfo::EnemyHeroStatBuff: {
            const int p = Unit::GetEnemyHeroStatBuffPercentage();
            label->SetText(Format::Str(p < 0 ? "{0}%" : "+{0}%", p));
            break;
        }
        // The guild's research-rank penalty joins with the guild research.
        default: break;
    }
}

void GameManager::UpdateAllyCountDebuffInfo() {
    if (Unit::GetAliveCountPenaltyPercentage() != 0) ShowBuffInfo(eBuffInfo::AliveAllyCountPenalty);
    else HideBuffInfo(eBuffInfo::AliveAllyCountPenalty);
}
