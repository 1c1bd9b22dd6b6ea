/*
 * Builds a candidate row and ties it to the formation editor above it in the object tree. Init
 * stores the candidate and fills the portrait, job icon and texts, then leaves the stars to a
 * delayed AddStar. A click on the portrait goes to the editor, which answers through SetSelect,
 * and the active frame depends on whether the editor has this member in a slot. Without an editor
 * among its parents the row ignores picks and its active frame stays off.
 */
#include "guild/battle/GuildBattleHeroItem.h"

#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "guild/battle/GuildBattleFormationEditor.h"
#include "itemui/ItemWindowParts.h"
#include "player/UserCharacterInfo.h"
#include "ui/ToolTip.h"
#include "social/chat/ChatText.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void GuildBattleHeroItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildBattleHeroItem>();
        engine::Ref<GuildBattleHeroItem> self(row);
        auto on = [self](void (GuildBattleHeroItem::*handler)()) {
            return [self, handler] {
                if (GuildBattleHeroItem* r = self.get()) (r->*handler)();
            };
        };
        row->icon = P::Button(go, "Icon", on(&GuildBattleHeroItem::OnClick_Item))->gameObject()->GetComponent<widgets::Sprite>();
        row->jobIcon = P::Button(go, "JobIcon", on(&GuildBattleHeroItem::OnClick_JobInfo))
                           ->gameObject()
                           ->GetComponent<widgets::Sprite>();
        row->selectFrame = P::Object(go, "SelectFrame");
        // The portrait over the job icon at its lower right.
        widgets::Layout::Place(row->icon->gameObject(), {0, 18}, {110, 100});
        widgets::Layout::Place(row->jobIcon->gameObject(), {50, -55}, {48, 36});
        row->activeFrame = P::Object(go, "ActiveFrame");
        row->heroName = P::Label(go, "HeroName");
        row->reinforce = P::Label(go, "Reinforce");
        row->level = P::Label(go, "Level");
        row->starGrid = P::Object(go, "StarGrid");
        // AddStar looks for this Grid to line the stars up.
        row->starGrid->AddComponent<widgets::Grid>();
        row->selectFrame->SetActive(false);
        row->activeFrame->SetActive(false);
        return go;
    });
}

void GuildBattleHeroItem::Init(const GuildBattleHeroInfo& candidate) {
    // Must come first: SetActiveFrame and the delayed AddStar both read the stored candidate. The
    // copy also holds owner, which keeps another member's hero valid until the stars are added.
    hero = candidate;
    SetSelect(false);
    // A candidate may have no hero. The row then shows the nickname with empty sprite names and no
    // level or reinforcement text.
    UserCharacterInfo* h = hero.hero;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(h ? h->GetPortrait() : "");
    P::SetText(heroName, ChatText::NoMarkup(hero.nickname));
    SetActiveFrame();
    if (widgets::Sprite* s = jobIcon.get()) s->SetSpriteName(h ? Util::GetJobIcon(h->GetJob()) : "");
    // Reinforcement 3 shows as "+3", while 0 leaves the label empty.
    P::SetText(reinforce, h && h->reinforceLevel > 0 ? Format::Str("+{0}", h->reinforceLevel) : "");
    P::SetText(level, h ? Format::Str("Lv.{0}", h->level) : "");
    // Stars from an earlier Init go first, or the new hero's would be added to them.
    if (engine::GameObject* g = starGrid.get())
        for (engine::GameObject* star : g->children()) engine::Destroy(star);
    // The row may be cleared from the list before the delay ends, so the callback holds a Ref and
    // checks it.
    engine::Ref<GuildBattleHeroItem> self(this);
    Invoke("GuildBattleHeroItem.AddStar", STAR_DELAY, [self] {
        if (GuildBattleHeroItem* r = self.get()) r->AddStar();
    });
}

void GuildBattleHeroItem::AddStar() {
    engine::GameObject* g = starGrid.get();
    if (!g || !hero.hero) return;
    // One star per grade, so grade 4 adds four. The grid is repositioned once after the loop, when
    // all of them are in it.
    for (int i = 0; i < hero.hero->GetGrade(); ++i) {
        widgets::Sprite* star = P::Sprite(g, "StarItem");
        star->SetSpriteName("StarItem");
        star->SetDimensions(15, 15);
        star->SetDepth(12);
    }
    if (auto* grid = g->GetComponent<widgets::Grid>()) grid->Reposition();
}

void GuildBattleHeroItem::SetActiveFrame() {
    const GuildBattleFormationEditor* editor = gameObject()->GetComponentInParent<GuildBattleFormationEditor>();
    P::SetActive(activeFrame, editor && editor->IsHeroInPosition(hero));
}

void GuildBattleHeroItem::SetSelect(bool select) {
    P::SetActive(selectFrame, select);
    selected = select;
}

void GuildBattleHeroItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (GuildBattleFormationEditor* editor = gameObject()->GetComponentInParent<GuildBattleFormationEditor>())
        editor->SetSelectHero(this);
}

void GuildBattleHeroItem::OnClick_JobInfo() {
    SoundManager::PlayButtonClick();
    if (!hero.hero) return;
    widgets::Sprite* s = jobIcon.get();
    // The tooltip is attached to the job icon, or to the row itself if the icon is gone.
    ToolTip::Show(s ? s->gameObject() : gameObject(), hero.hero->GetJobName(), ePosDirection::Auto, false);
}
