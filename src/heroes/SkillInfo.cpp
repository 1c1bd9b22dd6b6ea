/*
 * Shows one skill and sells levels for it. Show stores the skill and its ownership and sets the
 * fixed texts, UpdateInfo refreshes what depends on level and gold, and LevelUp takes the gold,
 * raises the level and calls UpdateInfo again. One index picks the step in STEPS as well as the
 * button and its labels, so these arrays have to keep the same order.
 */
#include "heroes/SkillInfo.h"

#include "combat/SkillData.h"
#include "combat/eEffectType.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UIEffectManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "heroes/HeroInfoSkillItem.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

void SkillInfo::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SkillInfo",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SkillInfo");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SkillInfo>();
        // The click handlers test this Ref instead of keeping the bare pointer, so they do nothing
        // once it yields null.
        engine::Ref<SkillInfo> self(w);
        w->frame = P::Sprite(body, "Frame");
        w->title = P::Label(body, "Title");
        w->desc = P::Label(body, "Desc");
        w->icon = P::Sprite(body, "Icon");
        w->levelupInfo = P::Label(P::Button(body, "LevelUpInfo", [self] {
                                      if (SkillInfo* s = self.get()) s->OnClick_LevelUpInfo();
                                  })->gameObject(),
                                  "Label");
        for (int i = 0; i < 2; ++i) {
            // The steps also name the child objects: index 0 makes LevelUp10 and index 1 makes
            // LevelUp1.
            widgets::Button* b = P::Button(body, "LevelUp" + std::to_string(STEPS[i]), [self, i] {
                if (SkillInfo* s = self.get()) s->LevelUp(i);
            });
            w->buttonLevelUp[i] = b;
            w->buttonLabel[i] = P::Label(b->gameObject(), "Label");
            w->amount[i] = P::Label(b->gameObject(), "Amount");
        }
        return go;
    });
}

void SkillInfo::Show(SkillData* shown, bool mine) {
    skill = shown;
    isMine = mine;
    Util::SetTitleFont(title.get());
    if (skill)
        if (widgets::Sprite* s = icon.get()) s->SetSpriteName(skill->icon);
    P::SetText(buttonLabel[0], Format::Str("+10 {0}", Locale::Text("레벨업")));
    P::SetText(buttonLabel[1], Format::Str("+1 {0}", Locale::Text("레벨업")));
    P::SetText(levelupInfo, Locale::Text("데미지 반경"));
    // UpdateInfo returns early without a skill, so this is what locks the buttons in that case.
    if (!isMine)
        for (const auto& b : buttonLevelUp) P::SetEnabled(b, false);
    UpdateInfo();
}

void SkillInfo::UpdateInfo() {
    if (!skill) return;
    P::SetText(title, HeroInfoSkillItem::NameText(*skill));
    P::SetText(desc, skill->GetSkillDescription(0));
    const int64_t gold = DataManager::Instance()->GetAssetAmount(eAssetType::Gold);
    for (int i = 0; i < 2; ++i) {
        if (isMine) {
            const int64_t cost = skill->GetLevelUpCost(STEPS[i]);
            P::SetText(amount[i], ExtensionMethods::ToAbbFormat(cost));
            // Each step is judged by itself. With 500 gold and costs of 900 for ten levels and 80
            // for one, only the +1 button can be enabled.
            P::SetEnabled(buttonLevelUp[i], skill->CanLevelUp(STEPS[i]) && gold >= cost);
        } else {
            P::SetText(amount[i], "-");
            P::SetEnabled(buttonLevelUp[i], false);
        }
    }
    // The frame grows with the description: a text 100 high gives a frame of 281.
    if (widgets::Sprite* f = frame.get(); f && desc) f->SetHeight(desc->height() + 181);
}

void SkillInfo::LevelUp(int index) {
    SoundManager::PlayButtonClick();
    if (!skill || !isMine || !skill->CanLevelUp(STEPS[index])) return;
    // Read once before the level rises, so the amount checked, the amount named in the prompt and
    // the amount deducted are the same.
    const int64_t cost = skill->GetLevelUpCost(STEPS[index]);
    DataManager* data = DataManager::Instance();
    if (data->GetAssetAmount(eAssetType::Gold) < cost) {
        MessageBoxManager::Instance()->Show(this, K::NotEnoughAssetConfirm, eAssetType::Gold, cost, true);
        return;
    }
    UIEffectManager::Instance()->ShowEffect(eEffectType::LevelUpEffect, icon.get(), 0.5f);
    data->UpdateAsset(eAssetType::Gold, -cost);
    skill->DoIncreaseLevel(STEPS[index]);
    // The purchase changed both gold and level, so costs, texts and button states are worked out
    // anew.
    UpdateInfo();
}

void SkillInfo::OnClick_LevelUpInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::DamageRadius);
}
