/*
 * Plays one pooled icon-and-number effect from its start to its return. Both Show overloads go
 * through Begin, which takes over the pool entry and stops an earlier run, and then start the same
 * routine in its currency or item form. After the delay coShow fills in the parts, moves and fades
 * them frame by frame, leaves the manager's list and gives the entry back. poi holds that entry
 * for the whole run; without it the object is not returned.
 */
#include "ui/AssetUpdateEffect.h"

#include "items/ItemInfo.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/PoolingManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/AssetUpdateEffectManager.h"
#include "ui/HudScene.h"
#include "ui/TopAssetUI.h"
#include "ui/UITemplate.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"

void AssetUpdateEffect::RegisterTemplate() { UITemplate::RegisterComponent<AssetUpdateEffect>(TEMPLATE_NAME); }

void AssetUpdateEffect::MakeMissingParts() {
    if (!panel) {
        auto* p = gameObject()->GetComponent<widgets::Panel>();
        panel = p ? p : gameObject()->AddComponent<widgets::Panel>();
    }
    if (!icon) icon = engine::GameObject::Create("Icon", gameObject())->AddComponent<widgets::Sprite>();
    if (!amount) {
        auto* label = engine::GameObject::Create("Amount", gameObject())->AddComponent<widgets::Label>();
        label->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
        amount = label;
    }
}

// Zero takes the minus form, matching the grey that coShow picks for values of zero or less.
std::string AssetUpdateEffect::GetAmountText(int64_t value) {
    return Format::Str(value <= 0 ? "-{0}" : "+{0}", ExtensionMethods::ToAbbFormat(value, true));
}

// Hides the icon and amount so that nothing from the last use shows during the delay; coShow turns
// them on. The entry comes by value, so a caller may pass this effect's own poi.
void AssetUpdateEffect::Begin(std::shared_ptr<PoolingObjectInfo> p) {
    MakeMissingParts();
    poi = std::move(p);
    gameObject()->SetActive(true);
    if (icon) icon->gameObject()->SetActive(false);
    if (amount) amount->gameObject()->SetActive(false);
    DoStop();
}

void AssetUpdateEffect::Show(std::shared_ptr<PoolingObjectInfo> p, engine::Vector3 pivotPos, eAssetType assetType,
                             int64_t value, float delayToShow) {
    Begin(std::move(p));
    ieShow = StartCoroutine(coShow(this, pivotPos, true, assetType, nullptr, value, delayToShow));
}

void AssetUpdateEffect::Show(std::shared_ptr<PoolingObjectInfo> p, engine::Vector3 pivotPos, const std::shared_ptr<ItemInfo>& item,
                             int64_t value, float delayToShow) {
    Begin(std::move(p));
    ieShow = StartCoroutine(coShow(this, pivotPos, false, eAssetType::Item, item, value, delayToShow));
}

void AssetUpdateEffect::DoStop() {
    StopAllCoroutines();
    ieShow = {};
}

// item is a shared pointer held by the routine, which keeps it alive through the delay.
engine::Routine AssetUpdateEffect::coShow(AssetUpdateEffect* self, engine::Vector3 pivotPos, bool currencyForm,
                                          eAssetType assetType, std::shared_ptr<ItemInfo> item, int64_t value, float delayToShow) {
    if (delayToShow > 0) co_await engine::WaitForSeconds{delayToShow};
    widgets::Sprite* sprite = self->icon.get();
    widgets::Label* label = self->amount.get();
    if (sprite) sprite->gameObject()->SetActive(true);
    if (label) label->gameObject()->SetActive(true);
    engine::Transform& place = self->gameObject()->transform();
    place.SetPosition(pivotPos);

    // Read once, after the delay, so depth and direction stay the same for the whole run even if
    // TopAssetUI opens or closes meanwhile.
    const bool overWindows = currencyForm && TopAssetUI::IsShow();
    if (widgets::Panel* p = self->panel.get())
        p->depth = !currencyForm ? DEPTH_OTHER : overWindows ? DEPTH_OVER_WINDOWS
                                                              : assetType == eAssetType::Jewel ? DEPTH_JEWEL : DEPTH_OTHER;
    if (sprite) {
        if (currencyForm) {
            sprite->atlas = HudScene::GetAtlas(Util::GetAssetAtlas(assetType));
            sprite->SetSpriteName(Util::GetAssetSprite(assetType));
        } else if (item) {
            sprite->atlas = HudScene::GetAtlas(item->GetAtlas());
            sprite->SetSpriteName(item->GetSprite());
        }
    }
    if (label) {
        label->SetText(GetAmountText(value));
        label->SetColor(value <= 0 ? engine::Color{210 / 255.0f, 210 / 255.0f, 210 / 255.0f, 1}
                                   : engine::Color{9 / 255.0f, 1, 0, 1});
    }

    // The pivot was set in world space; the offsets apply to the local position that results.
    // Normally the effect starts 20 units above the pivot and drifts up; over windows it starts 20
    // below and drifts down.
    engine::Vector3 start = place.localPosition();
    start.x += START_X;
    start.y += overWindows ? -START_Y : START_Y;
    const float baseHeight = start.y;
    float clock = 0;
    while (true) {
        clock += engine::Time::deltaTime();
        const float t = clock / PLAY_TIME;
        // A curve value of 0.5 means 10 units of drift.
        const float drift = RISE * self->posCurve.Evaluate(t);
        // A fade curve value of 0.5 gives alpha 1, and a value of 1 gives 0.5.
        const float alpha = 1.5f - self->colorCurve.Evaluate(t);
        if (widgets::Sprite* s = self->icon.get()) s->SetAlpha(alpha);
        if (widgets::Label* l = self->amount.get()) l->SetAlpha(alpha);
        place.SetLocalPosition({start.x, overWindows ? baseHeight - drift : baseHeight + drift, start.z});
        co_await engine::NextFrame{};
        // Tested after the wait, so the step that passes the end is still drawn: with frames of
        // 0.4 s the clock reads 0.4, 0.8 and 1.2, and the loop ends one frame after 1.2.
        if (clock > PLAY_TIME) break;
    }
    self->ieShow = {};
    // Leaves the running list before the entry goes back, so Clear cannot return the same entry
    // again.
    AssetUpdateEffectManager::Instance()->DoDestroy(self);
    std::shared_ptr<PoolingObjectInfo> entry = std::move(self->poi);
    if (entry) PoolingManager::Instance()->ReturnInPooling(entry);  // deactivates this object: the routine ends
}
