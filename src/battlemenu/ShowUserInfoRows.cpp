/*
 * Builds and fills the three kinds of row that the profile window lists. RegisterTemplate runs
 * once for a kind and stores a builder that creates the child widgets and wires their taps; Init
 * then puts one record on a built row and keeps it for the click handlers. RegisterRow and Tap
 * hold what the kinds share, namely registering only once and ignoring taps on a row that is gone.
 * A hero tap goes back to the profile window, while the other taps open a tooltip or a message box
 * themselves.
 */
#include "battlemenu/ShowUserInfoRows.h"

#include "battlemenu/ShowUserInfo.h"
#include "combat/SkillData.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "items/ItemInfo.h"
#include "itemui/ItemWindowParts.h"
#include "player/UserCharacterInfo.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {

// Turns a member function into a callback that may outlive its row: the Ref is asked again at
// every tap, and a row that no longer exists makes the tap do nothing. Capturing the raw pointer
// instead would leave it dangling in the button.
template <class Row, class F>
std::function<void()> Tap(Row* row, F handler) {
    engine::Ref<Row> self(row);
    return [self, handler] {
        if (Row* r = self.get()) (r->*handler)();
    };
}

// The builder runs later, whenever a row is created, and captures `name` as a bare pointer. Pass
// only strings that live for the whole run, as the TEMPLATE_NAME constants do; the buffer of a
// temporary string would be gone by then.
template <class Row, class Fill>
void RegisterRow(const char* name, Fill fill) {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, name);
    // Calling this again for a known path keeps the first builder.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [name, fill](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, name);
        fill(go, go->AddComponent<Row>());
        return go;
    });
}

}  // namespace

// ---- hero

void UserInfoCharacterItem::RegisterTemplate() {
    RegisterRow<UserInfoCharacterItem>(TEMPLATE_NAME, [](engine::GameObject* go, UserInfoCharacterItem* row) {
        row->icon = P::Button(go, "Icon", Tap(row, &UserInfoCharacterItem::OnClick_Item))->gameObject()->GetComponent<widgets::Sprite>();
        row->selected = P::Object(go, "Selected");
        row->reinforce = P::Label(go, "Reinforce");
        row->level = P::Label(go, "Level");
        row->classIcon = P::Button(go, "ClassIcon", Tap(row, &UserInfoCharacterItem::OnClick_JobInfo))->gameObject()->GetComponent<widgets::Sprite>();
        // The portrait fills the cell's top, the class icon sits under it: each takes its own touch.
        widgets::Layout::Place(row->icon->gameObject(), {0, 15}, {110, 110});
        widgets::Layout::Place(row->classIcon->gameObject(), {0, -65}, {44, 44});
        // The stars hang under an object of their own, so the grid added to it has only stars as
        // children and leaves the icon and labels alone.
        engine::GameObject* stars = P::Object(go, "Stars");
        row->grid = stars->AddComponent<widgets::Grid>();
        for (int i = 0; i < STAR_COUNT; ++i) row->star[i] = P::Object(stars, "Star" + std::to_string(i));
    });
}

// Fills a row already built by the template. A null hero is stored too, but the texts and icons
// then stay as they were.
void UserInfoCharacterItem::Init(UserCharacterInfo* h, ShowUserInfo* window) {
    hero = h;
    userInfo = window;
    if (!h) return;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(h->GetPortrait());
    P::SetActive(selected, false);
    P::SetText(reinforce, h->reinforceLevel != 0 ? Format::Str("+{0}", h->reinforceLevel) : std::string());
    if (widgets::Sprite* s = classIcon.get()) s->SetSpriteName(Util::GetJobIcon(h->GetJob()));
    P::SetText(level, Format::Str("Lv.{0}", h->level));
    const int grade = h->GetGrade();
    // The first `grade` stars are lit: grade 3 lights indexes 0 to 2, and a grade above STAR_COUNT
    // simply lights all five. Reposition follows the loop so that the layout sees the final set of
    // stars.
    for (int i = 0; i < STAR_COUNT; ++i) P::SetActive(star[i], i < grade);
    if (widgets::Grid* g = grid.get()) g->Reposition();
}

void UserInfoCharacterItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (ShowUserInfo* w = userInfo.get()) w->ShowCharacterInfo(hero);
}

void UserInfoCharacterItem::OnClick_JobInfo() {
    SoundManager::PlayButtonClick();
    if (hero && classIcon.get()) ToolTip::Show(classIcon->gameObject(), hero->GetJobName(), ePosDirection::Auto, false);
}

// ---- rune

void UserInfoRuneItem::RegisterTemplate() {
    RegisterRow<UserInfoRuneItem>(TEMPLATE_NAME, [](engine::GameObject* go, UserInfoRuneItem* row) {
        row->icon = P::Button(go, "Icon", Tap(row, &UserInfoRuneItem::OnClick_Item))->gameObject()->GetComponent<widgets::Sprite>();
        row->reinforce = P::Label(go, "Reinforce");
    });
}

// The row shares ownership of the rune, so the tooltip opened later by OnClick_Item still has its
// item. A null rune leaves the old picture but makes the tap show nothing.
void UserInfoRuneItem::Init(const std::shared_ptr<ItemInfo>& rune) {
    item = rune;
    if (!rune) return;
    if (widgets::Sprite* s = icon.get()) {
        // Runes can come from different atlases, so the atlas is set along with the sprite name
        // each time.
        s->atlas = HudScene::GetAtlas(rune->GetAtlas());
        s->SetSpriteName(rune->GetSprite());
    }
    P::SetText(reinforce, rune->reinforceLevel > 0 ? Format::Str("+{0}", rune->reinforceLevel) : std::string());
}

void UserInfoRuneItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (item && icon.get()) ToolTip::Show(item, icon->gameObject(), ePosDirection::Auto);
}

// ---- skill

void UserHeroSkillItem::RegisterTemplate() {
    RegisterRow<UserHeroSkillItem>(TEMPLATE_NAME, [](engine::GameObject* go, UserHeroSkillItem* row) {
        row->icon = P::Button(go, "Icon", Tap(row, &UserHeroSkillItem::OnClick_SkillInfo))->gameObject()->GetComponent<widgets::Sprite>();
        row->skillName = P::Label(go, "Name");
        row->skillLevel = P::Label(go, "Level");
    });
}

void UserHeroSkillItem::Init(const std::shared_ptr<SkillData>& s) {
    skill = s;
    if (!s) return;
    if (widgets::Sprite* i = icon.get()) {
        i->atlas = s->GetAtlas();
        i->SetSpriteName(s->GetIcon());
    }
    P::SetText(skillName, s->GetSkillName());
    // With a bonus the total level is shown and the bonus follows in green: a total of 7 with 2
    // added reads 7(+2). Without one the current level stands alone.
    const int added = s->GetAdditionalSkillLevel();
    P::SetText(skillLevel, added != 0 ? Format::Str("{0}: {1}[00FF00](+{2})[-]", Locale::Text("레벨"), s->GetTotalSkillLevel(), added)
                                      : Format::Str("{0}: {1}", Locale::Text("레벨"), s->GetCurrentSkillLevel()));
}

void UserHeroSkillItem::OnClick_SkillInfo() {
    SoundManager::PlayButtonClick();
    // The box gets a bare pointer, while the row's shared_ptr keeps the skill alive; the row also
    // passes itself as the receiver of the box's result.
    if (skill) MessageBoxManager::Instance()->Show(this, eMessageBoxType::SkillInfo, skill.get(), false);
}
