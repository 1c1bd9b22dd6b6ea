/*
 * Holds a share in one skill, draws its icon and opens a tooltip about it on a tap.
 * RegisterTemplate supplies the builder for the prefab, and an instance has no skill to show until
 * Init hands it one.
 */
#include "heroes/SkillItem.h"

#include "combat/SkillData.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "heroes/HeroSkillReadyItem.h"
#include "itemui/ItemWindowParts.h"
#include "ui/ToolTip.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void SkillItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* item = go->AddComponent<SkillItem>();
        engine::Ref<SkillItem> self(item);
        // The sprite sits on the button's own object, so the picture is also what the player taps.
        item->icon = P::Button(go, "Icon", [self] {
                         if (SkillItem* s = self.get()) s->OnClick_Item();
                     })->gameObject()->GetComponent<widgets::Sprite>();
        widgets::Layout::Size(item->icon->gameObject(), {60, 60});
        return go;
    });
}

void SkillItem::Init(std::shared_ptr<SkillData> shown) {
    skill = std::move(shown);
    // A null skill leaves the icon as it was, and a tap then only plays the click sound.
    if (skill) HeroSkillReadyItem::SetSkillIcon(icon.get(), *skill);
}

void SkillItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (!skill) return;
    widgets::Sprite* s = icon.get();
    ToolTip::ShowWindowToolTip(s ? s->gameObject() : gameObject(), skill->GetSkillName(),
                               skill->GetToolTipSkillDescription(0), ePosDirection::Auto, 0.0f, TOOLTIP_OFFSET_Y);
}
