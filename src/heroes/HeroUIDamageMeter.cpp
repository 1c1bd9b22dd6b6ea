// The hero menu's share in the damage meter: its list rebuild starts the meter's groups afresh and builds
// the panel's rows, and its battle step refreshes the panel.
#include "combat/DPSManager.h"
#include "combat/DPSUI.h"
#include "heroes/HeroUI.h"

void HeroUI::Init() {
    DPSManager::Instance()->DoReset();
    if (DPSUI* meter = DPSUI::Current()) meter->Init();
}

void HeroUI::BattleUpdate() {
    if (DPSUI* meter = DPSUI::Current()) meter->BattleUpdate();
}
