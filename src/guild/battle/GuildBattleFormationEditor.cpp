/*
 * Runs the editing that both formation windows share. Open clears the old state and requests the
 * army; OnResult passes the answer to the hub, and after a short delay AddItem builds the
 * candidate rows and fills the slots. From then on the slots themselves are the record of the
 * edited formation, and the rows' active frames are worked out from them. Confirm turns the slots
 * into a list of user numbers and hands it to the derived window's Save.
 */
#include "guild/battle/GuildBattleFormationEditor.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "guild/GuildMenuBattle.h"
#include "guild/battle/GuildBattleHeroItem.h"
#include "guild/battle/GuildBattleHeroPositionItem.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

namespace {
// Front line first; the healers and dark mages stand before the mages.
constexpr eUnitJob kJobOrder[] = {eUnitJob::WarriorTanker, eUnitJob::Knight, eUnitJob::WarriorDelaer,
                                  eUnitJob::Assassin,      eUnitJob::Buffer, eUnitJob::Healer,
                                  eUnitJob::DarkMage,      eUnitJob::Mage,   eUnitJob::Range};

// The rank is the job's index in kJobOrder: Knight gives 1, Mage gives 7. A job missing from the
// list gives 9, the same as a candidate without a hero, so both sort last.
size_t JobRank(const GuildBattleHeroInfo& candidate) {
    if (!candidate.hero) return std::size(kJobOrder);  // no hero: last
    const eUnitJob job = candidate.hero->GetJob();
    return static_cast<size_t>(std::find(std::begin(kJobOrder), std::end(kJobOrder), job) - std::begin(kJobOrder));
}
}  // namespace

void GuildBattleFormationEditor::MakeParts(GuildBattleFormationEditor* w, engine::GameObject* body) {
    engine::Ref<GuildBattleFormationEditor> self(w);
    w->mainPanel = body;
    w->title = P::Label(body, "Title");
    engine::GameObject* slots = P::Object(body, "Positions");
    slots->AddComponent<widgets::Grid>();
    // Added in index order, so positionList[i] is slot i. The automatic placing and GetFormation
    // depend on this.
    for (int i = 0; i < SLOT_COUNT; ++i) w->positionList.push_back(GuildBattleHeroPositionItem::Make(slots, i));
    w->panel = P::MakeList(body, "Scroll", 4);
    w->autoLabel = P::Label(P::Button(body, "ButtonAuto", [self] {
                                if (GuildBattleFormationEditor* e = self.get()) e->OnClick_Auto();
                            })->gameObject(),
                            "Label");
    // Closing this way bypasses Confirm, so the placing is not saved.
    P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
    // The twenty places five to a line at the top, the candidates four to a line below them, the automatic
    // placing on the left of the window's bottom row (its own button on the right).
    GuildBattleHeroPositionItem::LayOutSlots(slots);
    ItemWindowParts::PlaceList(w->panel, {0, 0}, {0, 0}, 30, -430, {160, 150});
    widgets::Layout::Place(body->FindChild("ButtonAuto"), {-150, -500}, {200, 72});
}

void GuildBattleFormationEditor::Init() {
    for (size_t i = 0; i < positionList.size(); ++i)
        if (GuildBattleHeroPositionItem* slot = positionList[i].get()) slot->Init(static_cast<int>(i));
}

void GuildBattleFormationEditor::Open() {
    panel.SetDepthAbove(gameObject());
    // Set before the request is sent, because OnResult ignores an answer while the hub is not set.
    guildMenuBattle = GuildMenuBattle::Instance();
    selectedHero.reset();
    StopActiveEffect();
    panel.Clear();
    heroList.clear();
    // Drops a filling still waiting from an earlier opening, which would otherwise build rows
    // before the new army has arrived.
    CancelInvoke();
    // The candidates are the army as the server has it now.
    const UserData* user = DataManager::Instance()->userData.get();
    RequestGuildArmyClass request;
    request.guildNo = user ? user->userGuildData.guildInfo.guildNo : 0;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildArmy, request.ToJson());
}

void GuildBattleFormationEditor::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestGuildArmy || !guildMenuBattle) return;
    // The hub goes first so that it has taken in the reply when AddItem asks it for the
    // candidates. The result is not checked here: after a failed request the rows are still built,
    // from whatever army the hub holds.
    guildMenuBattle->OnResult(apiType, result, data);
    engine::Ref<GuildBattleFormationEditor> self(this);
    Invoke("GuildBattleFormationEditor.AddItem", FILL_DELAY, [self] {
        if (GuildBattleFormationEditor* e = self.get()) e->AddItem();
    });
}

void GuildBattleFormationEditor::AddItem() {
    // Cleared again although Open has done so, because a second answer without a new opening would
    // otherwise double the rows.
    panel.Clear();
    heroList.clear();
    allyHeroList = guildMenuBattle ? guildMenuBattle->GetAllyHeroList() : std::vector<GuildBattleHeroInfo>{};
    for (const GuildBattleHeroInfo& candidate : allyHeroList) {
        engine::GameObject* go = P::MakeRow(panel, GuildBattleHeroItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<GuildBattleHeroItem>() : nullptr;
        // A row that can't be made is skipped, but its candidate stays in allyHeroList and can
        // still be placed automatically.
        if (!row) continue;
        row->Init(candidate);
        heroList.emplace_back(row);
    }
    GuildBattleHeroPositionItem::Place(positionList, allyHeroList, StoredFormation());
    // Each row's Init has already set its frame, but from the slots as they were before Place, so
    // the frames are worked out again here.
    UpdateActiveFrame();
    ResetView();
}

// Works on its own copy, so the caller's list keeps the army's order. The sort is stable: Mage A,
// Knight B, Mage C have ranks 7, 1, 7 and come out as B, A, C.
std::vector<GuildBattleHeroInfo> GuildBattleFormationEditor::ByJobOrder(std::vector<GuildBattleHeroInfo> candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const GuildBattleHeroInfo& a, const GuildBattleHeroInfo& b) { return JobRank(a) < JobRank(b); });
    return candidates;
}

void GuildBattleFormationEditor::OnClick_Auto() {
    SoundManager::PlayButtonClick();
    // Emptying every slot first keeps a member from standing in two places and leaves no old hero
    // behind the last one placed. With 7 candidates slots 0 to 6 are filled; with 23 the last
    // three in job order are left out.
    Init();
    const std::vector<GuildBattleHeroInfo> ordered = ByJobOrder(allyHeroList);
    for (size_t k = 0; k < ordered.size() && k < positionList.size(); ++k)
        if (GuildBattleHeroPositionItem* slot = positionList[k].get()) slot->SetHero(ordered[k]);
    UpdateActiveFrame();
}

void GuildBattleFormationEditor::SetSelectHero(GuildBattleHeroItem* item) {
    if (!item) return;
    for (const auto& ref : heroList)
        if (GuildBattleHeroItem* row = ref.get()) row->SetSelect(false);
    item->SetSelect(true);
    StartActiveEffect();
    // The pick is kept as a candidate, not as a row, so it does not depend on the row that was
    // clicked staying in the list.
    selectedHero = item->GetHero();
    UpdateActiveFrame();
}

// Clears the rows' selection marks only; selectedHero and the slots' effects stay as they are.
void GuildBattleFormationEditor::SetUnSelectHero() {
    for (const auto& ref : heroList)
        if (GuildBattleHeroItem* row = ref.get()) row->SetSelect(false);
    UpdateActiveFrame();
}

void GuildBattleFormationEditor::StartActiveEffect() {
    for (const auto& ref : positionList)
        if (GuildBattleHeroPositionItem* slot = ref.get()) slot->StartActiveEffect();
}

void GuildBattleFormationEditor::StopActiveEffect() {
    for (const auto& ref : positionList)
        if (GuildBattleHeroPositionItem* slot = ref.get()) slot->StopActiveEffect();
}

void GuildBattleFormationEditor::SetEmptyPosition(const GuildBattleHeroInfo& hero) {
    for (const auto& ref : positionList)
        if (GuildBattleHeroPositionItem* slot = ref.get())
            if (slot->GetHero() && slot->GetHero()->userNo == hero.userNo) slot->SetHero(std::nullopt);
}

bool GuildBattleFormationEditor::IsHeroInPosition(const GuildBattleHeroInfo& hero) const {
    for (const auto& ref : positionList)
        if (const GuildBattleHeroPositionItem* slot = ref.get())
            if (slot->GetHero() && slot->GetHero()->userNo == hero.userNo) return true;
    return false;
}

int GuildBattleFormationEditor::GetSetPositionCount() const {
    int count = 0;
    for (const auto& ref : positionList)
        if (const GuildBattleHeroPositionItem* slot = ref.get()) count += slot->IsEmpty() ? 0 : 1;
    return count;
}

bool GuildBattleFormationEditor::IsShow() const {
    const engine::GameObject* main = mainPanel.get();
    return main && main->activeInHierarchy();
}

// The frames do not follow the slots by themselves: each row asks IsHeroInPosition here, so code
// that changes a slot must call this afterwards.
void GuildBattleFormationEditor::UpdateActiveFrame() {
    for (const auto& ref : heroList)
        if (GuildBattleHeroItem* row = ref.get()) row->SetActiveFrame();
}

void GuildBattleFormationEditor::ResetView() { panel.ResetView({0, 0, 0}, {0, 0}); }

std::vector<int> GuildBattleFormationEditor::GetFormation() const {
    std::vector<int> formation;
    for (const auto& ref : positionList) {
        const GuildBattleHeroPositionItem* slot = ref.get();
        // A slot that is gone still adds a 0, which keeps index and slot number equal. Users 11
        // and 42 in slots 0 and 2 give 11, 0, 42 and then zeros.
        formation.push_back(slot && slot->GetHero() ? slot->GetHero()->userNo : 0);
    }
    return formation;
}

void GuildBattleFormationEditor::Confirm() {
    // Four placed members bring up the message and leave the window open; five go through.
    if (GetSetPositionCount() < MIN_PLACED) {
        Toast::Show(eToastType::CenterMessage, Locale::Text("5명 이상을 배치해야합니다."), 0, 2.3f);
        return;
    }
    // Save returns nothing to wait for, so the window closes with Confirm whatever the server
    // later answers.
    Save(GetFormation());
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
