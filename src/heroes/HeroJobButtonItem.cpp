/*
 * Builds a job filter button and passes its taps to the current hero list as a request to show
 * that job's tab. Init gives it a job and answers its width, which a caller can use to place the
 * next button, and SetSelect switches its look. The button does not select itself when tapped.
 */
#include "heroes/HeroJobButtonItem.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "heroes/AllHeroList.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void HeroJobButtonItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* item = go->AddComponent<HeroJobButtonItem>();
        engine::Ref<HeroJobButtonItem> self(item);
        item->button = P::Button(go, "Frame", [self] {
            if (HeroJobButtonItem* b = self.get()) b->OnClick_Select();
        });
        item->frame = item->button->gameObject()->GetComponent<widgets::Sprite>();
        item->icon = P::Sprite(go, "Icon");
        item->jobName = P::Label(go, "JobName");
        widgets::Layout::Size(item->button->gameObject(), {140, 56});
        return go;
    });
}

int HeroJobButtonItem::Init(eUnitJob job, int width) {
    unitJob = job;
    P::SetText(jobName, job == eUnitJob::Max ? Locale::Text("전체") : Util::GetJobName(job));
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(job == eUnitJob::Max ? "icon_skill_auto1" : Util::GetJobIcon(job));
    // The shift is added to the current position, so a second Init moves the button again: from x
    // 10, a width of 140 gives 150. UpdatePos sets x outright instead.
    if (width > 0) {
        engine::Vector3 p = transform().localPosition();
        p.x += static_cast<float>(width);
        transform().SetLocalPosition(p);
    }
    return GetWidth();
}

void HeroJobButtonItem::SetSelect(bool select) {
    selected = select;
    // The selected button wears "button_off". The Button holds a sprite name of its own, so both
    // are changed together.
    const char* sprite = select ? "button_off" : "button_on";
    if (widgets::Sprite* f = frame.get()) f->SetSpriteName(sprite);
    if (widgets::Button* b = button.get()) b->normalSprite = sprite;
}

void HeroJobButtonItem::UpdatePos(float x) {
    engine::Vector3 p = transform().localPosition();
    p.x = x;
    transform().SetLocalPosition(p);
}

// Answers 0 when the frame is gone.
int HeroJobButtonItem::GetWidth() const {
    const widgets::Sprite* f = frame.get();
    return f ? f->width() : 0;
}

void HeroJobButtonItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    if (AllHeroList* list = AllHeroList::Current()) list->ShowTab(unitJob, false);
}
