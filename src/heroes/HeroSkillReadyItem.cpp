/*
 * Builds the ready queue's one-icon template and puts a skill's picture on a sprite; HeroSkillItem
 * calls the same SetSkillIcon, so buttons and queue choose their atlas alike.
 */
#include "heroes/HeroSkillReadyItem.h"

#include "combat/SkillData.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

void HeroSkillReadyItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        auto* item = go->AddComponent<HeroSkillReadyItem>();
        item->icon = engine::GameObject::Create("Icon", go)->AddComponent<widgets::Sprite>();
        return go;
    });
}

void HeroSkillReadyItem::SetSkillIcon(widgets::Sprite* sprite, const SkillData& skill) {
    if (!sprite) return;
    UIManager* ui = UIManager::Instance();
    // Just the atlas number 2 selects spellIcon2; any other value, 0 or 3 for example, falls back
    // to spellIcon1.
    sprite->atlas = skill.atlas == 2 ? ui->spellIcon2 : ui->spellIcon1;
    sprite->SetSpriteName(skill.icon);
}

void HeroSkillReadyItem::Init(const SkillData& skill) { SetSkillIcon(icon.get(), skill); }
