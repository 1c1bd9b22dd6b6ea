/*
 * Registers seven window templates, each keyed by the message box manager's window prefix plus its
 * kind, and creates the two standing views. The info view is parented to a panel of the hero tab,
 * so the tab has to exist before Build runs for the view to land there.
 */
#include "heroes/HeroWindowScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "heroes/AutoEquipItem.h"
#include "heroes/CharacterInventoryUI.h"
#include "heroes/HeroInfoUI.h"
#include "heroes/HeroLevelPowerUp.h"
#include "heroes/HeroMaxStat.h"
#include "heroes/HeroPromotion.h"
#include "heroes/HeroPromotionProgress.h"
#include "heroes/HeroReset.h"
#include "heroes/HeroUI.h"
#include "heroes/SkillInfo.h"
#include "ui/MessageBoxManager.h"

namespace HeroWindowScene {

namespace {

template <class W>
void RegisterWindow(const char* kind) {
    // A template already stored under this key is kept, so a repeated call changes nothing.
    if (!engine::Templates::Exists(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + kind)) W::RegisterTemplate();
}

}  // namespace

void RegisterTemplates() {
    RegisterWindow<AutoEquipItem>("AutoEquipItem");
    RegisterWindow<SkillInfo>("SkillInfo");
    RegisterWindow<HeroLevelPowerUp>("HeroLevelPowerUp");
    RegisterWindow<HeroPromotion>("HeroPromotion");
    RegisterWindow<HeroPromotionProgress>("HeroPromotionProgress");
    RegisterWindow<HeroReset>("HeroReset");
    RegisterWindow<HeroMaxStat>("HeroMaxStat");
}

void Build(engine::GameObject* uiRoot) {
    // The view sits in the hero tab's hero info panel, which the tab shows and hides.
    HeroUI* tab = HeroUI::Current();
    engine::GameObject* holder = tab ? tab->heroInfoUI.get() : nullptr;
    // Without a tab, or with its panel reference empty, the view goes straight under the UI root.
    HeroInfoUI::Create(holder ? holder : uiRoot)->Init();
    CharacterInventoryUI::Create(uiRoot);
}

}  // namespace HeroWindowScene
