/*
 * Registers the row and skill-button templates that the hero tab draws on, then creates the tab
 * object under the UI root and stores it in the main menu's content table under the Hero index,
 * where the menu finds it.
 */
#include "heroes/HeroUIScene.h"

#include "core/MainMenu.h"
#include "engine/GameObject.h"
#include "heroes/ChangeRepresentationHero.h"
#include "heroes/HeroItem.h"
#include "heroes/HeroSkillItem.h"
#include "heroes/HeroSkillItem2.h"
#include "heroes/HeroSkillReadyItem.h"
#include "heroes/HeroUI.h"

namespace HeroUIScene {

void RegisterTemplates() {
    HeroItem::RegisterTemplates();
    HeroSkillItem::RegisterTemplate();
    HeroSkillItem2::RegisterTemplate();  // the raid bar's buttons
    HeroSkillReadyItem::RegisterTemplate();
    ChangeRepresentationHero::RegisterTemplate();
}

void Build(engine::GameObject* uiRoot) {
    engine::GameObject* tab = engine::GameObject::Create("HeroUI", uiRoot);
    tab->AddComponent<HeroUI>();
    MainMenu::Instance()->menuContent[static_cast<int>(eMainManu::Hero)] = tab;
}

}  // namespace HeroUIScene
