#include "worldmapmodes/IslandBattleFormation.h"

#include <string>
#include <vector>

#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "heroes/HeroUI.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/IslandRecords.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "worldmapmodes/IslandBattleHeroPositionItem.h"
#include "worldmapmodes/IslandParticipantReply.h"

namespace P = ItemWindowParts;

namespace {

constexpr int ISLAND_FORMATION = 3;  // the island team's index among the hero placements
constexpr int ISLAND_TAB = 1;        // the team panel's island tab

IslandBattleHeroPositionItem* MakeSlot(engine::GameObject* parent, int index) {
    engine::GameObject* go = P::Object(parent, "Position" + std::to_string(index + 1));
    auto* slot = go->AddComponent<IslandBattleHeroPositionItem>();
    engine::Ref<IslandBattleHeroPositionItem> self(slot);
    widgets::Button* frame = P::Button(go, "Frame", [self] {
        if (IslandBattleHeroPositionItem* s = self.get()) s->OnClick_Item();
    });
    widgets::Layout::Place(frame->gameObject(), {0, 0}, {150, 150});
    slot->icon = P::Sprite(go, "Icon");
    slot->reinforce = P::Label(go, "Reinforce");
    slot->heroName = P::Label(go, "HeroName");
    engine::GameObject* job = P::Object(go, "Job");
    slot->jobContainer = job;
    slot->jobIcon = P::Sprite(job, "JobIcon");
    return slot;
}

}  // namespace

void IslandBattleFormation::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "IslandBattleFormation";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "IslandBattleFormation");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<IslandBattleFormation>();
        engine::Ref<IslandBattleFormation> self(w);
        auto on = [self](void (IslandBattleFormation::*click)()) {
            return [self, click] {
                if (IslandBattleFormation* f = self.get()) (f->*click)();
            };
        };
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->info2 = P::Label(body, "Info2");
        engine::GameObject* places = P::Object(body, "Positions");
        w->positionContainer = places;
        for (int i = 0; i < POSITION_COUNT; ++i) w->heroPositions[i] = MakeSlot(places, i);
        w->applyButton = P::Button(body, "ButtonApply", on(&IslandBattleFormation::OnClick_Apply));
        w->applyButtonLabel = P::Label(w->applyButton->gameObject(), "Label");
        widgets::Button* go2 = P::Button(body, "ButtonFormation", on(&IslandBattleFormation::OnClick_GoToFormationMenu));
        w->gotoFormationMenuButtonLabel = P::Label(go2->gameObject(), "Label");
        widgets::Button* close = P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The title and its two lines, the places three to a line under them, the two buttons at the foot.
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 560});
        L::Place(close->gameObject(), {300, 560}, {80, 80});
        L::Place(w->info->gameObject(), {0, 460});
        L::Place(w->info2->gameObject(), {0, 410});
        std::vector<engine::GameObject*> slots;
        for (int i = 0; i < POSITION_COUNT; ++i) slots.push_back(w->heroPositions[i]->gameObject());
        L::Cells(slots, {-180, 230}, {180, 180}, 3);
        L::Place(go2->gameObject(), {-150, -470}, {240, 80});
        L::Place(w->applyButton->gameObject(), {150, -470}, {240, 80});
        return go;
    });
}

void IslandBattleFormation::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("참가 영웅 결정"));
    }
    P::SetText(info, Locale::Text(
                         "자원섬 정렴전에 참여할 영웅입니다.\r\n영웅 편성은 영웅 메뉴->팀 편성 메뉴->자원섬 영웅 편성 메뉴를 통해 수정할 수 "
                         "있습니다.\r\n이번 시즌 자원섬 점령전 참가 영웅을 결정하면 시즌 도중 바꾸거나 스킬 레벨등 영웅의 장비 착용을 "
                         "변경할 수 없으며, 참가하는 영웅의 실버 레벨은 초기화 됩니다.\r\n그리고 참여가 결정된 영웅들은 시즌이 "
                         "종료되기전에 스테이지, 던전, PvP등에서 사용할 수 없습니다."));
    P::SetText(info2, Locale::Text("자원섬 정렴전에 배치된 영웅이 없습니다."));
    P::SetText(applyButtonLabel, Locale::Text("이번 시즌 참가 영웅 결정"));
    P::SetText(gotoFormationMenuButtonLabel, Locale::Text("영웅 편성 메뉴 바로가기"));
    for (auto& slot : heroPositions)
        if (IslandBattleHeroPositionItem* s = slot.get()) s->Init(nullptr);

    const UserData* user = DataManager::Instance()->userData.get();
    const auto heroes = user ? user->userCharacterData.GetAllocatedCharacterList(ISLAND_FORMATION)
                             : std::vector<UserCharacterInfo*>{};
    const bool any = !heroes.empty();
    P::SetActive(positionContainer, any);
    if (widgets::Label* l = info2.get()) l->gameObject()->SetActive(!any);
    P::SetEnabled(applyButton, any);
    for (UserCharacterInfo* hero : heroes) {
        const int slot = static_cast<int>(hero->islandPosition) - 1;
        if (slot < 0 || slot >= POSITION_COUNT) continue;  // a place without a slot
        if (IslandBattleHeroPositionItem* s = heroPositions[slot].get()) s->Init(hero);
    }
}

void IslandBattleFormation::OnClick_GoToFormationMenu() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseAll();
    MainMenu::Instance()->ShowMenu(eMainManu::Hero, false);
    HeroUI::ShowMenu(eHeroMenu::TeamManagement, ISLAND_TAB);
}

void IslandBattleFormation::OnClick_Apply() {
    SoundManager::PlayButtonClick();
    P::SetEnabled(applyButton, false);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::DoIslandParticipant);
}

void IslandBattleFormation::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::DoIslandParticipant) return;
    P::SetEnabled(applyButton, true);
    ApplyIslandParticipantReply(eMessageBoxType::IslandBattleFormation, result, data);
}
