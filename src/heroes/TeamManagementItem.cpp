/*
 * Draws one owned hero as a list row and passes taps on to the list. RegisterTemplate builds the
 * parts, Init fills them from the hero record, and the stars follow a moment later. Three marks
 * work independently: the select frame follows the list's choice, the active frame asks the grid
 * whether the hero stands in it, and the list sets the unavailable cover. The cover doubles as
 * state, since taps are refused while it is active.
 */
#include "heroes/TeamManagementItem.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "heroes/Position.h"
#include "heroes/TeamManagementHeroList.h"
#include "heroes/TeamManagementUI.h"
#include "itemui/ItemWindowParts.h"
#include "player/UserCharacterInfo.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {
constexpr const char* kStar = "StarItem";
constexpr int kStarSize = 15;
constexpr int kStarDepth = 12;
}  // namespace

void TeamManagementItem::RegisterTemplate() {
    // Stands ahead of the early return, which guards only the row's own template.
    UITemplate::RegisterComponent<widgets::Sprite>(kStar);
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<TeamManagementItem>();
        // Both buttons reach the row through this Ref and do nothing once it yields null.
        engine::Ref<TeamManagementItem> self(row);
        P::Button(go, "Button", [self] {
            if (TeamManagementItem* r = self.get()) r->OnClick_Item();
        });
        row->icon = P::Sprite(go, "Icon");
        row->heroName = P::Label(go, "HeroName");
        row->jobIcon = P::Button(go, "JobIcon", [self] {
                           if (TeamManagementItem* r = self.get()) r->OnClick_JobInfo();
                       })->gameObject()->GetComponent<widgets::Sprite>();
        row->reinforce = P::Label(go, "Reinforce");
        row->level = P::Label(go, "Level");
        row->starGrid = P::Object(go, "StarGrid")->AddComponent<widgets::Grid>();
        row->selectFrame = P::Object(go, "SelectFrame");
        row->activeFrame = P::Object(go, "ActiveFrame");
        row->unavailabel = P::Object(go, "Unavailable");
        row->unavailabelLabel = P::Label(row->unavailabel.get(), "Label");
        // A row 340 x 90: the row's button under the portrait and names, the job mark at its right end.
        namespace L = widgets::Layout;
        L::Size(go->FindChild("Button"), {330, 84});
        L::Place(row->icon->gameObject(), {-120, 0}, {70, 70});
        L::Place(row->heroName->gameObject(), {10, 20}, {170, 30});
        L::Place(row->level->gameObject(), {10, -20}, {170, 30});
        L::Place(row->jobIcon->gameObject(), {140, 20}, {36, 36});
        return go;
    });
}

void TeamManagementItem::Init(TeamManagementUI* owner, UserCharacterInfo* row) {
    teamManagementUI = owner;
    hero = row;
    // A row without a hero keeps the template's look and gets no stars; the list skips it when it
    // sets the availability notes.
    if (!hero) return;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(hero->GetPortrait());
    P::SetText(heroName, hero->GetHeroName());
    if (widgets::Sprite* s = jobIcon.get()) s->SetSpriteName(Util::GetJobIcon(hero->GetJob()));
    // A reinforce level of 3 shows as +3, while 0 leaves the label blank.
    P::SetText(reinforce, hero->reinforceLevel > 0 ? Format::Str("+{0}", hero->reinforceLevel) : "");
    P::SetText(level, Format::Str("Lv.{0}", hero->level));
    SetSelect(false);
    // Needs the owner and hero set above, because it looks this hero up in the owner's grid.
    SetActiveFrame();
    engine::Ref<TeamManagementItem> self(this);
    // The list may be cleared before the 0.1 s are over, so the delayed call goes through a Ref
    // and tests it.
    Invoke("AddStar", 0.1f, [self] {
        if (TeamManagementItem* r = self.get()) r->AddStar();
    });
}

void TeamManagementItem::AddStar() {
    widgets::Grid* grid = starGrid.get();
    if (!grid || !hero) return;
    // Stars are only added, never removed, so this has to run once per row: grade 5 gives five
    // stars, and a second run would make ten.
    for (int i = 0; i < hero->GetGrade(); ++i) {
        engine::GameObject* star = UITemplate::Instantiate(kStar, grid->gameObject());
        if (!star) continue;
        if (auto* s = star->GetComponent<widgets::Sprite>()) {
            s->SetDimensions(kStarSize, kStarSize);
            s->SetDepth(kStarDepth);
        }
    }
    // Done once after the loop, when all the stars are there to be laid out.
    grid->Reposition();
}

void TeamManagementItem::SetSelect(bool select) {
    // The flag is kept apart from the frame, so the selection can be read without asking a widget.
    selected = select;
    P::SetActive(selectFrame, select);
}

void TeamManagementItem::SetActiveFrame() {
    const Position* grid = teamManagementUI ? teamManagementUI->position.get() : nullptr;
    // Asks the grid, not the hero record, so a placement shows before it has been applied.
    P::SetActive(activeFrame, grid && grid->IsHeroInPosition(hero));
}

void TeamManagementItem::SetUnavailable(const std::string& text) {
    // The text is the switch: an empty string hides the cover, and any other shows it with that
    // reason.
    P::SetActive(unavailabel, !text.empty());
    P::SetText(unavailabelLabel, text);
}

bool TeamManagementItem::IsUnavailable() const { return P::IsActive(unavailabel); }

void TeamManagementItem::ShowQuestArrow() {
    // Checked here so that the list can call this for its newHero row whatever the mission is.
    if (MissionManager::GetCurrentMissionID() != eMissionID::HeroFormation) return;
    widgets::Sprite* s = icon.get();
    SelectArrow::DoShow(s ? s->gameObject() : gameObject(), GUIDE_ARROW_DEPTH);
}

void TeamManagementItem::OnClick_Item() {
    if (IsUnavailable()) {
        const bool island = teamManagementUI && teamManagementUI->GetCurrentTeamType() == eTeamType::Island;
        // The message names the other side: a hero refused for the island team stands in the
        // normal formation, and one refused for a normal team stands on the island.
        Toast::Show(eToastType::WorldMapMessage, island ? Locale::Text("일반에 배치중입니다.") : Locale::Text("자원섬에 배치중입니다."), 0,
                    Toast::DEFAULT_TIME);
        return;
    }
    SoundManager::PlayButtonClick();
    // Goes through the list instead of marking this row directly, because the list also drops the
    // previous choice and arms the grid's places.
    if (TeamManagementHeroList* list = TeamManagementHeroList::Current()) list->SetSelect(this);
}

void TeamManagementItem::OnClick_JobInfo() {
    // An unavailable or empty row gives neither sound nor tooltip.
    if (IsUnavailable() || !hero) return;
    SoundManager::PlayButtonClick();
    widgets::Sprite* s = jobIcon.get();
    ToolTip::Show(s ? s->gameObject() : gameObject(), hero->GetJobName(), ePosDirection::Auto, false);
}
