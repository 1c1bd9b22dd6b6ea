/*
 * Builds the slots of a formation grid and keeps what they show in step with the hero placed in
 * them. Changes of content here go through SetHero: Init empties a slot with it, Place fills slots
 * from a stored list of user numbers, and a touch inside an editor places or removes a hero. The
 * startActiveEffect flag has two uses: it runs the border's fade in FixedUpdate, and it tells
 * OnClick_Item whether a touch places or empties.
 */
#include "guild/battle/GuildBattleHeroPositionItem.h"

#include <algorithm>

#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "guild/battle/GuildBattleFormationEditor.h"
#include "itemui/ItemWindowParts.h"
#include "player/UserCharacterInfo.h"
#include "social/chat/ChatText.h"
#include "widgets/Layout.h"
#include "widgets/Grid.h"

namespace P = ItemWindowParts;

void GuildBattleHeroPositionItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* slot = go->AddComponent<GuildBattleHeroPositionItem>();
        // The click handler holds this Ref instead of the raw pointer and tests it on each click,
        // so a click does nothing once the Ref yields no slot.
        engine::Ref<GuildBattleHeroPositionItem> self(slot);
        slot->activeBorder = P::Sprite(go, "ActiveBorder");
        slot->icon = P::Button(go, "Icon", [self] {
                         if (GuildBattleHeroPositionItem* s = self.get()) s->OnClick_Item();
                     })->gameObject()->GetComponent<widgets::Sprite>();
        slot->reinforce = P::Label(go, "Reinforce");
        slot->level = P::Label(go, "Level");
        slot->nickname = P::Label(go, "Nickname");
        slot->jobContainer = P::Object(go, "JobContainer");
        widgets::Layout::Size(slot->icon->gameObject(), {100, 90});
        slot->jobIcon = P::Sprite(slot->jobContainer.get(), "JobIcon");
        slot->activeBorder->gameObject()->SetActive(false);
        return go;
    });
}

// Returns an empty Ref when the template gives no object or the object lacks this component, so
// callers test it before use.
engine::Ref<GuildBattleHeroPositionItem> GuildBattleHeroPositionItem::Make(engine::GameObject* parent, int index) {
    engine::GameObject* go =
        engine::Templates::Instantiate(Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME), parent);
    auto* slot = go ? go->GetComponent<GuildBattleHeroPositionItem>() : nullptr;
    if (!slot) return {};
    go->SetName(Format::Str("Position{0}", index));
    slot->Init(index);
    return engine::Ref<GuildBattleHeroPositionItem>(slot);
}

void GuildBattleHeroPositionItem::LayOutSlots(engine::GameObject* slots) {
    auto* grid = slots ? slots->GetComponent<widgets::Grid>() : nullptr;
    if (!grid) return;
    grid->maxPerLine = 5;
    grid->cellWidth = 130;
    grid->cellHeight = 105;
    // With the first cell at the grid's origin, -260 centres the five columns: they stand at -260,
    // -130, 0, 130 and 260.
    widgets::Layout::Place(slots, {-260, 420});
}

void GuildBattleHeroPositionItem::Init(int index) {
    positionIndex = index;
    P::SetText(nickname, "");
    SetHero(std::nullopt);
}

// An entry may come without a character: the slot then shows the nickname alone, yet IsEmpty() is
// false because the optional holds a value.
void GuildBattleHeroPositionItem::SetHero(const std::optional<GuildBattleHeroInfo>& placed) {
    hero = placed;
    UserCharacterInfo* h = hero ? hero->hero : nullptr;
    P::SetActive(jobContainer, h != nullptr);
    if (!h) {
        if (widgets::Sprite* s = icon.get()) s->SetSpriteName("");
        P::SetText(reinforce, "");
        P::SetText(level, "");
        P::SetText(nickname, hero ? ChatText::NoMarkup(hero->nickname) : "");
        return;
    }
    if (widgets::Sprite* s = jobIcon.get()) s->SetSpriteName(Util::GetJobIcon(h->GetJob()));
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(h->GetPortrait());
    P::SetText(level, Format::Str("Lv.{0}", h->level));
    P::SetText(nickname, ChatText::NoMarkup(hero->nickname));
    P::SetText(reinforce, h->reinforceLevel > 0 ? Format::Str("+{0}", h->reinforceLevel) : "");
}

// Resetting both the time and the direction makes slots started together fade in step, beginning
// with the forward half.
void GuildBattleHeroPositionItem::StartActiveEffect() {
    sumTime = 0;
    if (widgets::Sprite* s = activeBorder.get()) s->gameObject()->SetActive(true);
    startActiveEffect = true;
    inverse = false;
}

void GuildBattleHeroPositionItem::StopActiveEffect() {
    startActiveEffect = false;
    if (widgets::Sprite* s = activeBorder.get()) s->gameObject()->SetActive(false);
}

void GuildBattleHeroPositionItem::FixedUpdate() {
    if (!startActiveEffect) return;
    // With a playTime of 0 this test holds on every tick, so the division below is never reached.
    if (sumTime >= playTime) {  // one way done: the next runs the other way
        sumTime = 0;
        inverse = !inverse;
        return;
    }
    // The clamp lets each way end exactly on playTime, so the curve is evaluated at its very end.
    // At 0.1 of 0.5 seconds t is 0.2, and on the way back the curve is read at 0.8.
    sumTime = std::clamp(sumTime + engine::Time::deltaTime(), 0.0f, playTime);
    const float t = sumTime / playTime;
    if (widgets::Sprite* border = activeBorder.get()) border->SetAlpha(curve.Evaluate(inverse ? 1.0f - t : t));
}

void GuildBattleHeroPositionItem::OnClick_Item() {
    GuildBattleFormationEditor* editor = gameObject()->GetComponentInParent<GuildBattleFormationEditor>();
    if (!editor) return;  // the member view only shows
    SoundManager::PlayButtonClick();
    if (startActiveEffect) {
        editor->StopActiveEffect();
        // The choice is copied before SetUnSelectHero drops it, since the placing below still
        // needs it.
        const std::optional<GuildBattleHeroInfo> chosen = editor->GetSelectedHero();
        editor->SetUnSelectHero();
        if (chosen) {
            // Called before this slot takes the hero, so whatever position it empties, the hero
            // still ends up here.
            editor->SetEmptyPosition(*chosen);
            SetHero(chosen);
        }
    } else {
        SetHero(std::nullopt);
        StopActiveEffect();
    }
    editor->UpdateActiveFrame();
}

void GuildBattleHeroPositionItem::Place(const std::vector<engine::Ref<GuildBattleHeroPositionItem>>& slots,
                                        const std::vector<GuildBattleHeroInfo>& candidates,
                                        const std::vector<int>& stored) {
    for (size_t i = 0; i < slots.size(); ++i) {
        GuildBattleHeroPositionItem* slot = slots[i].get();
        if (!slot) continue;
        // Runs before the tests below, so a slot past the end of the stored list also loses its
        // former hero.
        slot->Init(static_cast<int>(i));
        // Zero marks an empty position. With {7, 0, 9} slot 0 looks for user 7, slot 1 stays empty
        // and slot 2 looks for user 9; a number missing from the candidates leaves its slot empty
        // as well.
        if (i >= stored.size() || stored[i] == 0) continue;
        auto found = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const GuildBattleHeroInfo& c) { return c.userNo == stored[i]; });
        if (found != candidates.end()) slot->SetHero(*found);
    }
}
