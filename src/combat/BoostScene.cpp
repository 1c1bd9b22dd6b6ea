/*
 * Passes template registration on to the classes that own the windows, and separately creates the
 * boost bar under the given root; Build does not register the templates itself.
 */
#include "combat/BoostScene.h"

#include "battle/RebirthConfirm.h"
#include "battlemenu/ShowUserInfo.h"
#include "combat/AutoBattleResult.h"
#include "combat/BuffHourWindow.h"
#include "combat/BuffItemControl.h"
#include "combat/BuffManager.h"

namespace BoostScene {

void RegisterTemplates() {
    BuffItemControl::RegisterTemplate();
    AutoLevelUp::RegisterTemplate();
    AutoExtract::RegisterTemplate();
    AutoBattleResult::RegisterTemplate();
    RebirthConfirm::RegisterTemplates();
    ShowUserInfo::RegisterTemplates();
}

void Build(engine::GameObject* uiRoot) { BuffManager::Create(uiRoot); }

}  // namespace BoostScene
