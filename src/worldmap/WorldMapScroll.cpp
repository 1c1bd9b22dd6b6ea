/*
 * Builds the region picker's window and answers its taps. RegisterTemplate files Build under the
 * message box prefix; Build creates the labels, flags and buttons and ties each button to a
 * handler of the new component. Show then fills in the texts and flag colours. A region tap goes
 * to Pick, either directly or through PickFrom, which first compares the cleared forest stage with
 * the region's opening stage. Pick changes the map mode and then closes the window.
 */
#include "worldmap/WorldMapScroll.h"

#include <string>

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Layout.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"

namespace {

// Without user data this gives 0, so a region with a positive opening stage stays shut.
int ForestCleared() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->GetClearedRealMaxStageLevel(eStageMode::Forest) : 0;
}

engine::GameObject* Build(engine::GameObject* parent) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, "WorldMapScroll");
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->AddComponent<WorldMapScroll>();
    // The button handlers hold this reference instead of the bare pointer and look it up at each
    // tap, so a tap does nothing once the component is gone.
    engine::Ref<WorldMapScroll> self(w);
    for (size_t i = 0; i < 4; ++i) {
        w->mapName[i] = WindowAssets::MakeLabel(body, "MapName" + std::to_string(i));
        w->flag[i] = engine::GameObject::Create("Flag" + std::to_string(i), body)->AddComponent<widgets::Sprite>();
    }
    using Handler = void (WorldMapScroll::*)();
    const std::pair<const char*, Handler> buttons[] = {{"Kingdom", &WorldMapScroll::OnClick_Kingdom},
                                                        {"Island", &WorldMapScroll::OnClick_Island},
                                                        {"IceLand", &WorldMapScroll::OnClick_IceLand},
                                                        {"Volcano", &WorldMapScroll::OnClick_Volcano},
                                                        {"Close", &WorldMapScroll::Close}};
    // The four regions two to a line, each name and flag on its region; the close button at the top.
    for (size_t i = 0; i < std::size(buttons); ++i) {
        // Copied for the lambda, since the buttons array ends with Build while the handler is
        // called later.
        const Handler handler = buttons[i].second;
        widgets::Button* b = WindowAssets::MakeButton(body, buttons[i].first, [self, handler] {
            if (WorldMapScroll* s = self.get()) (s->*handler)();
        });
        // Index 4 is the close button. It has no name or flag, so the loop must leave before it
        // indexes the four-element arrays below.
        if (i == 4) {
            widgets::Layout::Place(b->gameObject(), {300, 560}, {80, 80});
            break;
        }
        const engine::Vector2 middle{i % 2 == 0 ? -160.0f : 160.0f, i < 2 ? 150.0f : -150.0f};
        widgets::Layout::Place(b->gameObject(), middle, {280, 260});
        widgets::Layout::Place(w->mapName[i]->gameObject(), {middle.x, middle.y - 100});
        widgets::Layout::Place(w->flag[i]->gameObject(), {middle.x, middle.y + 40});
    }
    // The four regions one below the other, each name and flag on its button; the close button at the top.
    namespace L = widgets::Layout;
    const char* regions[] = {"Island", "Kingdom", "IceLand", "Volcano"};  // in the names' order
    for (int i = 0; i < 4; ++i) {
        // Rows lie 130 apart from the top: 240, 110, -20 and -150.
        const float y = 240.0f - 130.0f * static_cast<float>(i);
        L::Place(body->FindChild(regions[i]), {0, y}, {440, 110});
        L::Place(w->mapName[static_cast<size_t>(i)]->gameObject(), {40, y});
    }
    // Names and flags differ in their first two places, so those rows are swapped: flag 0 (forest)
    // goes to row 1 at y = 110, flag 1 (island) to row 0 at y = 240.
    for (int i = 0; i < 4; ++i)  // the flags follow the modes: forest, island, ice kingdom, hellfire
        L::Place(w->flag[static_cast<size_t>(i)]->gameObject(), {-160, 240.0f - 130.0f * static_cast<float>(i == 0 ? 1 : i == 1 ? 0 : i)});
    L::Place(body->FindChild("Close"), {280, 380}, {80, 80});
    return go;
}

// Switches the map and closes the picker.
void Pick(eWorldMapMode mode) {
    WorldMap::Instance()->SetWorldMapMode(mode);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
}

// The stage itself must be cleared: for an opening stage of 300, 299 is refused and 300 passes.
void PickFrom(eWorldMapMode mode, int stage) {
    SoundManager::PlayButtonClick();
    if (ForestCleared() > stage - 1)
        Pick(mode);
    else
        Toast::Show(eToastType::WorldMapMessage, Format::Str(Locale::Text("{0} 스테이지를 클리어해야 합니다."), stage), 0, 2.3f);
}

}  // namespace

void WorldMapScroll::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "WorldMapScroll", Build);
}

void WorldMapScroll::Show() {
    const std::string_view names[4] = {Locale::Key("자원섬"), Locale::Key("풍요의 숲"), Locale::Key("얼음 왕국"),
                                       Locale::Key("나락")};
    // The same index means different regions for the two arrays: name 0 is the island, while flag
    // 0 belongs to map mode 0, the forest. Reordering one array or the mode enum also means
    // changing the placement in Build.
    for (size_t i = 0; i < 4; ++i) {
        if (widgets::Label* label = mapName[i].get()) label->SetText(Locale::Text(names[i]));
        if (widgets::Sprite* sprite = flag[i].get())
            sprite->SetSpriteName(static_cast<int>(i) == static_cast<int>(WorldMap::currentMapMode) ? "region_flag_blue"
                                                                                                    : "region_flag_gray");
    }
}

void WorldMapScroll::OnClick_Kingdom() {
    // Pick is silent, so the two ungated handlers play the click themselves; PickFrom plays its
    // own.
    SoundManager::PlayButtonClick();
    Pick(eWorldMapMode::Forest);
}

void WorldMapScroll::OnClick_Island() {
    SoundManager::PlayButtonClick();
    Pick(eWorldMapMode::Island);
}

// The picker leads to hellfire in every server group, unlike the next button.
void WorldMapScroll::OnClick_IceLand() { PickFrom(eWorldMapMode::IceKingdom, WorldMap::ICE_KINGDOM_OPEN_STAGE); }
void WorldMapScroll::OnClick_Volcano() { PickFrom(eWorldMapMode::Hellfire, WorldMap::HELLFIRE_OPEN_STAGE); }

void WorldMapScroll::Close() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
}
