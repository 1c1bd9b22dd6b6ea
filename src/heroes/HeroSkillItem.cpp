/*
 * Builds the skill button's template, hands out pooled copies of it and runs a button while it is
 * bound to a skill. Init subscribes the button to the skill's ready event and sets its sprites;
 * after that UpdateProgress, called from outside, draws the cover and the seconds, while the ready
 * event starts the flash. Touches arrive as OnPress and OnRelease, with FixedUpdate timing the
 * hold between them. The three share startPress, and whichever of hold and release comes first
 * clears it. ReleaseEvent has to run before a button goes back to the pool, or its old skill would
 * still call it.
 */
#include "heroes/HeroSkillItem.h"

#include <algorithm>

#include "battle/UnitManager.h"
#include "combat/SkillData.h"
#include "combat/Unit.h"
#include "core/Locale.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Layers.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "heroes/HeroSkillReadyItem.h"
#include "ui/Toast.h"
#include "widgets/EventListener.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

namespace {
constexpr float kToastTime = 2.3f;

void ShowToast(const std::string& text) { Toast::Show(eToastType::NormalMessage, text, 0, kToastTime); }

// The bar clears the seconds every frame while a skill waits: an empty label is left alone.
void ClearRemainText(widgets::Label* label) {
    if (label && !label->text().empty()) label->SetText("");
}
}  // namespace

void HeroSkillItem::RegisterTemplate() {
    RegisterAs(TEMPLATE_NAME, [](engine::GameObject* go) -> HeroSkillItem* { return go->AddComponent<HeroSkillItem>(); });
}

void HeroSkillItem::RegisterAs(const char* name, HeroSkillItem* (*addButton)(engine::GameObject*)) {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, name);
    // A path already registered ends the call, so each bar may register the template again when it
    // wakes.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [name, addButton](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        HeroSkillItem* item = addButton(go);
        auto part = [go](const char* partName) { return engine::GameObject::Create(partName, go); };
        item->icon = part("Icon")->AddComponent<widgets::Sprite>();
        auto* cover = part("Progress")->AddComponent<widgets::Sprite>();
        cover->type = widgets::Sprite::Type::Filled;
        item->progress = cover;
        item->remainTime = part("RemainTime")->AddComponent<widgets::Label>();
        engine::GameObject* flash = part("ReadyIcon");
        item->readyIcon = flash->AddComponent<widgets::Sprite>();
        flash->SetActive(false);
        item->autoMark = part("Auto");
        item->buttonCollider = go->AddComponent<widgets::TouchBox>();
        for (const char* face : {"Icon", "Progress", "ReadyIcon"}) widgets::Layout::Size(go->FindChild(face), {72, 72});
        item->buttonCollider->size = {72, 72, 0};
        // The listener keeps a Ref and checks it on each touch, so a press arriving after the
        // component is gone does nothing.
        engine::Ref<HeroSkillItem> self(item);
        go->AddComponent<widgets::EventListener>()->onPress.push_back([self](bool pressed) {
            if (HeroSkillItem* s = self.get()) pressed ? s->OnPress() : s->OnRelease();
        });
        return go;
    });
}

HeroSkillItem* HeroSkillItem::TakeFromPool(const char* templateName, engine::GameObject* parent,
                                           std::shared_ptr<PoolingObjectInfo>& poi) {
    poi = PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::UI, templateName);
    engine::GameObject* go = poi ? poi->go.get() : nullptr;
    auto* item = go ? go->GetComponent<HeroSkillItem>() : nullptr;
    if (!item) return nullptr;
    if (parent) {
        go->SetParent(parent, false);
        engine::SetLayerInChildren(go, parent->layer());  // its list's layer
    }
    // A pooled object can still carry the scale and position of its last use, so both are reset
    // after the parent is set.
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetLocalPosition({0, 0, 0});
    return item;
}

void HeroSkillItem::ReturnHandles(std::vector<std::shared_ptr<PoolingObjectInfo>>& handles) {
    PoolingManager* pool = PoolingManager::Instance();
    for (const auto& poi : handles) pool->ReturnInPooling(poi);
    handles.clear();
}

Unit* HeroSkillItem::HeroUnit() const {
    return hero ? UnitManager::Instance()->GetHero(hero) : nullptr;
}

void HeroSkillItem::Init(std::shared_ptr<SkillData> shown, UserCharacterInfo* owner, bool haveSkill) {
    // Must come before skill is replaced: ReleaseEvent unsubscribes from the skill still held
    // here, and after the move the old one could no longer be reached.
    ReleaseEvent();
    skill = std::move(shown);
    hero = owner;
    isHaveSkill = haveSkill;
    if (!skill) return;
    engine::Ref<HeroSkillItem> self(this);
    skill->skillReadyEvent.Subscribe(this, [self](SkillData* ready) {
        if (HeroSkillItem* s = self.get()) s->Skill_skillReadyEvent(ready);
    });
    HeroSkillReadyItem::SetSkillIcon(icon.get(), *skill);
    HeroSkillReadyItem::SetSkillIcon(progress.get(), *skill);
    HeroSkillReadyItem::SetSkillIcon(readyIcon.get(), *skill);
    if (widgets::Sprite* p = progress.get()) p->SetFillAmount(1);
    ShowRemainTime();
    if (widgets::TouchBox* box = buttonCollider.get()) box->SetEnabled(isHaveSkill);
    if (engine::GameObject* mark = autoMark.get()) mark->SetActive(false);
    if (isHaveSkill) {
        if (engine::GameObject* mark = autoMark.get()) mark->SetActive(skill->IsAuto());
        UpdateProgress();
    }
}

void HeroSkillItem::ShowRemainTime() {
    if (widgets::Label* l = remainTime.get()) {
        l->SetText("");
        l->gameObject()->SetActive(true);
    }
    // The label is switched off and on once more after it has been laid out.
    engine::Ref<HeroSkillItem> self(this);
    Invoke("RefreshRemainTime", 0.1f, [self] {
        HeroSkillItem* s = self.get();
        widgets::Label* l = s ? s->remainTime.get() : nullptr;
        if (!l) return;
        l->gameObject()->SetActive(false);
        l->gameObject()->SetActive(true);
    });
}

// A ready skill that is cast by hand has no cover, or the full one while it is queued. Otherwise a
// queued skill, or one whose hero has no living unit, gets the full cover without seconds, and the
// rest show the running cool-down. A skill on auto-cast takes the later branches even when it is
// ready.
void HeroSkillItem::UpdateProgress() {
    if (!skill) return;
    widgets::Sprite* cover = progress.get();
    widgets::Label* label = remainTime.get();
    if (skill->IsReady() && !skill->IsAuto()) {
        const bool queued = skill->GetQueueingSkillToUse();
        if (cover) cover->SetFillAmount(queued ? 1.0f : 0.0f);
        if (!queued) ClearRemainText(label);
        return;
    }
    // The hero's unit is looked up only where it counts: a queued skill shows the full cover anyway.
    const Unit* unit = skill->GetQueueingSkillToUse() ? nullptr : HeroUnit();
    if (!unit || unit->IsDead()) {
        if (cover) cover->SetFillAmount(1);
        ClearRemainText(label);
        return;
    }
    // The cover is what is left of the cool-down: a ratio of 0.25 leaves 0.75 of the icon covered.
    if (cover) cover->SetFillAmount(1 - skill->GetCoolTimeRatio());
    if (!label) return;
    // Keeps the number between 0 and three digits: 1200 seconds show as 999, a negative rest as 0.
    const int remain = std::clamp(skill->GetRemainTime(), 0, MAX_REMAIN_TIME);
    if (remain != shownRemain_) {
        shownRemainText_ = ' ';
        shownRemainText_ += std::to_string(remain);
        shownRemainText_ += ' ';
        shownRemain_ = remain;
        // Forces the write below. The label may still be at the version of the previous seconds,
        // and the check would then keep the old number.
        writtenVersion_ = 0;
    }
    // The label still at the version it took these seconds at holds them: writing them again changes nothing.
    if (label->textVersion() == writtenVersion_) return;
    // Also reached with unchanged seconds when something else wrote the label, such as
    // ClearRemainText: its version has moved on, so the cached text is put back.
    label->SetText(shownRemainText_);
    writtenVersion_ = label->textVersion();
}

void HeroSkillItem::OnPress() {
    if (!isHaveSkill) return;
    SoundManager::PlayButtonClick();
    startPress = true;
    sumTime = 0;
}

// Adds up the press time until HOLD_TIME: at 0.02 s a step the toggle comes after about 25 steps.
void HeroSkillItem::FixedUpdate() {
    if (!isHaveSkill || !startPress || !skill) return;
    if (sumTime < HOLD_TIME) {
        sumTime += engine::Time::deltaTime();
        if (sumTime < HOLD_TIME) return;
    }
    // Cleared before the toggle, so a finger that stays down cannot switch auto-cast back half a
    // second later.
    startPress = false;
    sumTime = 0;
    const bool on = !skill->IsAuto();
    skill->SetAuto(on);
    ShowToast(on ? Locale::Text("스킬 자동 시전이 활성화 되었습니다.") : Locale::Text("스킬 자동 시전이 비활성화 되었습니다."));
    if (engine::GameObject* mark = autoMark.get()) mark->SetActive(on);
}

void HeroSkillItem::OnRelease() {
    if (!startPress) return;  // a hold already fired
    startPress = false;
    sumTime = 0;
    Unit* unit = HeroUnit();
    if (!skill || !unit || unit->IsDead()) return;
    // With auto-cast on, a tap casts nothing and only shows the hint about holding the icon.
    if (skill->IsAuto()) {
        ShowToast(Locale::Text("스킬 아이콘을 길게 터치하면 자동 사용 유무를 설정할 수 있습니다."));
        return;
    }
    // The queue check keeps a second tap from asking for a skill that already waits to be cast.
    if (skill->IsReady() && !skill->GetQueueingSkillToUse()) unit->CastSkill(skill.get());
}

void HeroSkillItem::Skill_skillReadyEvent(SkillData*) {
    if (widgets::Sprite* p = progress.get()) p->SetFillAmount(0);
    if (widgets::Label* l = remainTime.get()) l->SetText("");
    // A new ready event stops the running flash first, so two routines never drive the same
    // sprite's scale and alpha. A button inactive in the hierarchy gets no flash.
    if (gameObject()->activeInHierarchy()) {
        StopCoroutine(ieReadySkill);
        ieReadySkill = StartCoroutine(coReadySkill());
    }
}

engine::Routine HeroSkillItem::coReadySkill() {
    engine::Ref<HeroSkillItem> self(this);
    widgets::Sprite* flash = readyIcon.get();
    if (!flash) co_return;
    // The last flash ended enlarged and transparent, so scale and colour are restored before the
    // sprite is shown.
    flash->gameObject()->transform().SetLocalScale({1, 1, 1});
    flash->SetColor(engine::Color::white());
    flash->gameObject()->SetActive(true);
    co_await engine::NextFrame{};
    float t = 0;
    while (t < FLASH_TIME) {
        // The button may be gone after any wait, so it and its flash sprite are fetched anew in
        // each round.
        HeroSkillItem* s = self.get();
        flash = s ? s->readyIcon.get() : nullptr;
        if (!flash) co_return;
        // Capped so that the last round lands exactly on the end. At t 0.25 the alpha is 0.5; at
        // 0.5 it is 0, and the default curve's end value 1 gives scale 1.4.
        t = std::min(t + engine::Time::deltaTime(), FLASH_TIME);
        const float scale = 1 + 0.4f * s->curve.Evaluate(t / FLASH_TIME);
        flash->gameObject()->transform().SetLocalScale({scale, scale, 1});
        flash->SetAlpha(1 - t / FLASH_TIME);
        // The last round does not wait, so the sprite is hidden in the same frame in which it
        // turns transparent.
        if (t < FLASH_TIME) co_await engine::NextFrame{};
    }
    flash->gameObject()->SetActive(false);
}

void HeroSkillItem::ReleaseEvent() {
    if (skill) skill->skillReadyEvent.Unsubscribe(this);
}

void HeroSkillItem::OnDisable() {
    // A flash cut off halfway would stay visible and show when the button is next enabled, so the
    // sprite is hidden here too.
    StopCoroutine(ieReadySkill);
    if (widgets::Sprite* flash = readyIcon.get()) flash->gameObject()->SetActive(false);
}
