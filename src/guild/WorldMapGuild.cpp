/*
 * Runs the guild area: it makes the parts that are missing, stands figures on two sets of spots
 * and switches between four tab menus. Init empties the yards and schedules CreateHeroes, which
 * fills heroList and heroList2 and offers the second set to GuildDetailInfo. Show may come before
 * Init, so it makes the parts itself, moves the container into the map's interface and then calls
 * ShowTab. Live only looks for an area and can give null; Instance is used where one is needed.
 * currentTabIndex is shared by these paths and decides whether ShowTab does anything.
 */
#include "guild/WorldMapGuild.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "guild/GuildDetailInfo.h"
#include "guild/GuildMenuBattle.h"
#include "guild/GuildMenuInfo.h"
#include "guild/GuildMenuMain.h"
#include "guild/GuildMenuResearch.h"
#include "guild/HeroName.h"
#include "guild/WorldMapHero.h"
#include "guild/iGuildHeroSpots.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "widgets/Layout.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapUI.h"

namespace P = ItemWindowParts;

namespace {

// The second figure set as the guild detail window uses it.
class DetailSpots : public iGuildHeroSpots {
public:
    // The figures are looked up on each call, so the count follows the area as it is now and is 0
    // without one.
    int GetSpotCount() const override { return static_cast<int>(WorldMapGuild::GetMemberSpotList2().size()); }
    void SetShow(int spot, bool show) override {
        if (WorldMapHero* h = At(spot)) h->SetShow(show);
    }
    void SetUserInfo(int spot, const GuildUserInfo& member, bool showRing) override {
        if (WorldMapHero* h = At(spot)) h->SetUserInfo(member, showRing);
    }

private:
    // Gives null for a negative spot or one past the end, and the callers above then do nothing.
    // With 20 figures, spot 19 is the last one that answers.
    static WorldMapHero* At(int spot) {
        const auto figures = WorldMapGuild::GetMemberSpotList2();
        return spot >= 0 && static_cast<size_t>(spot) < figures.size() ? figures[static_cast<size_t>(spot)] : nullptr;
    }
};

namespace L = widgets::Layout;

// The tab bar along the top of the content frame, the help and return buttons at its right end.
void LayOutTabBar(engine::GameObject* root) {
    engine::GameObject* bar = root->FindChild("TabBar");
    if (!bar) return;
    std::vector<engine::GameObject*> tabs;
    // A tab that is not there is left out of the row instead of leaving an empty pointer in it.
    for (const char* name : {"TabMain", "TabInfo", "TabResearch", "TabBattle"})
        if (engine::GameObject* t = bar->FindChild(name)) tabs.push_back(t);
    for (engine::GameObject* t : tabs) L::Size(t, {130, 64});
    L::Row(tabs, {-285, 405}, 140);
    if (engine::GameObject* help = bar->FindChild("Help")) L::Place(help, {215, 405}, {64, 64});
    if (engine::GameObject* back = root->FindChild("Return")) L::Place(back, {300, 405}, {90, 64});
}

const engine::Color kDisabledTab{135 / 255.0f, 123 / 255.0f, 84 / 255.0f, 1};
const engine::Color kEnabledTab{255 / 255.0f, 235 / 255.0f, 171 / 255.0f, 1};
}  // namespace

WorldMapGuild* WorldMapGuild::Live() { return engine::FindObjectOfType<WorldMapGuild>(); }

// Drops references that have gone empty, so a position in the result is not necessarily the number
// of the spot.
std::vector<WorldMapHero*> WorldMapGuild::Figures(const std::vector<engine::Ref<WorldMapHero>>& list) {
    std::vector<WorldMapHero*> figures;
    for (const auto& ref : list)
        if (WorldMapHero* h = ref.get()) figures.push_back(h);
    return figures;
}

std::vector<WorldMapHero*> WorldMapGuild::GetMemberSpotList() {
    const WorldMapGuild* area = Live();
    return area ? Figures(area->heroList) : std::vector<WorldMapHero*>{};
}

std::vector<WorldMapHero*> WorldMapGuild::GetMemberSpotList2() {
    const WorldMapGuild* area = Live();
    return area ? Figures(area->heroList2) : std::vector<WorldMapHero*>{};
}

// Can be called again at any time: each part is made only when its reference or named child is
// missing. Init, Show and Hub rely on this, since any of them may come first.
void WorldMapGuild::MakeMissingParts() {
    const WorldMap* map = WorldMap::Live();
    engine::GameObject* mapContainer = map ? map->worldMapGuildContainer.get() : nullptr;
    // Without a world map the container is made under the area's own object, and a later call
    // moves its parts over. The comparison below is between objects and not parents, so a map
    // container that PutOnScreen has moved still counts as the map's own.
    if (!guildContainer) {
        guildContainer = mapContainer ? mapContainer : P::Object(gameObject(), "GuildContainer");
    } else if (mapContainer && guildContainer.get() != mapContainer) {
        // Made before the world map (the battle hub is asked for early): the parts move into the map's
        // container, so that the hub and its records stay the same.
        for (engine::GameObject* part : guildContainer->childrenCopy()) part->SetParent(mapContainer, false);
        // The old container is destroyed last, after its children have left it and guildContainer
        // points to the new one; destroyed earlier, it would take the tabs, menus and figures with
        // it.
        engine::GameObject* old = guildContainer.get();
        guildContainer = mapContainer;
        engine::Destroy(old);
    }
    engine::GameObject* root = guildContainer.get();
    engine::Ref<WorldMapGuild> self(this);
    engine::GameObject* bar = root->FindChild("TabBar") ? root->FindChild("TabBar") : P::Object(root, "TabBar");
    const char* names[TAB_COUNT] = {"TabMain", "TabInfo", "TabResearch", "TabBattle"};
    for (int i = 0; i < TAB_COUNT; ++i) {
        // A button set earlier is skipped together with its sprite and label, which are filled
        // only for buttons made here.
        if (tabButton[static_cast<size_t>(i)]) continue;
        widgets::Button* b = P::Button(bar, names[i], [self, i] {
            if (WorldMapGuild* area = self.get()) area->OnClick_Tab(i);
        });
        tabButton[static_cast<size_t>(i)] = b;
        tabSprite[static_cast<size_t>(i)] = b->gameObject()->GetComponent<widgets::Sprite>();
        tabLabel[static_cast<size_t>(i)] = P::Label(b->gameObject(), "Label");
    }
    if (!bar->FindChild("Help")) P::Button(bar, "Help", [self] {
        if (WorldMapGuild* area = self.get()) area->OnClick_Help();
    });
    if (!subMenuFrame) subMenuFrame = P::Sprite(root, "SubMenuFrame");
    if (!guildMemberContainer) guildMemberContainer = P::Object(root, "GuildMemberContainer");
    if (!heroNameContainer) heroNameContainer = P::Object(root, "HeroNameContainer");
    // The second set's plates and yard are made under the area's own object, not the container, so
    // moving the container does not carry them along.
    if (!heroNameContainer2) heroNameContainer2 = P::Object(gameObject(), "HeroNameContainer2");
    engine::GameObject* yard2 = gameObject()->FindChild("DetailYard") ? gameObject()->FindChild("DetailYard")
                                                                        : P::Object(gameObject(), "DetailYard");
    // Counting starts at the spots already there: with 12 of them, numbers 12 to 19 are added;
    // with 20 or more, none.
    for (int i = static_cast<int>(heroSpot.size()); i < SPOT_COUNT; ++i)
        heroSpot.emplace_back(P::Object(guildMemberContainer.get(), "Spot" + std::to_string(i)));
    for (int i = static_cast<int>(heroSpot2.size()); i < SPOT_COUNT; ++i)
        heroSpot2.emplace_back(P::Object(yard2, "Spot" + std::to_string(i)));
    if (!guildMenuMain) guildMenuMain = P::Object(root, "GuildMenuMain")->AddComponent<GuildMenuMain>();
    if (!guildMenuInfo) guildMenuInfo = P::Object(root, "GuildMenuInfo")->AddComponent<GuildMenuInfo>();
    if (!guildMenuResearch) guildMenuResearch = P::Object(root, "GuildMenuResearch")->AddComponent<GuildMenuResearch>();
    if (!guildMenuBattle) guildMenuBattle = P::Object(root, "GuildMenuBattle")->AddComponent<GuildMenuBattle>();
    LayOutTabBar(root);
    // The yard: five figures to a line, each with its name plate below it and its change button above.
    std::vector<engine::GameObject*> spots;
    for (const auto& spot : heroSpot)
        if (engine::GameObject* s = spot.get()) spots.push_back(s);
    // Five cells of 120 starting at -240 give columns at -240, -120, 0, 120 and 240, and 20 spots
    // fill four lines.
    L::Cells(spots, {-240, 220}, {120, 110}, 5);
}

void WorldMapGuild::PutOnScreen() {
    // The area stands in the world map's interface, in its units and on its touch layer, so that it is
    // shown only with the map's tab and a finger reaches its controls; the figures and name plates keep
    // the layers of their own cameras.
    WorldMapUI* ui = WorldMapUI::Current();
    engine::GameObject* root = guildContainer.get();
    if (!ui || !root) return;
    // The parent is changed only when it differs, so showing the area again leaves the container
    // in place.
    if (root->parent() != ui->gameObject()) root->SetParent(ui->gameObject(), false);
    root->SetLayer(static_cast<int>(eLayerType::WorldMapUI));
    for (engine::GameObject* part : root->children())
        if (part != guildMemberContainer.get()) Util::SetLayer(&part->transform(), eLayerType::WorldMapUI, false);
    LayOutTabBar(root);
}

// Both templates are registered first because CreateHeroes instantiates the figure, and the
// figure's Init instantiates the name plate.
void WorldMapGuild::Init() {
    WorldMapHero::RegisterTemplate();
    HeroName::RegisterTemplate();
    WorldMapGuild* area = Instance();
    area->MakeMissingParts();
    // The name plates stand in containers of their own and not under the figures, so clearing the
    // spots alone would leave the old plates behind.
    for (engine::GameObject* plates : {area->heroNameContainer.get(), area->heroNameContainer2.get()})
        Util::DestroyChild(plates, false);
    for (size_t i = 0; i < area->heroSpot.size(); ++i) {
        Util::DestroyChild(area->heroSpot[i].get(), false);
        if (i < area->heroSpot2.size()) Util::DestroyChild(area->heroSpot2[i].get(), false);
    }
    // CreateHeroes only appends, so both lists have to be empty before it runs.
    area->heroList.clear();
    area->heroList2.clear();
    const std::string captions[TAB_COUNT] = {Locale::Text("메인"), Locale::Text("정보"), Locale::Text("연구"),
                                             Locale::Text("길드전")};
    for (size_t i = 0; i < TAB_COUNT; ++i) P::SetText(area->tabLabel[i], captions[i]);
    // The guild battle tab waits for the allied armies.
    P::SetEnabled(area->tabButton[3], false);
    // Show lifts this through SetEnableBattleMenu once the hub has ally data.
    if (widgets::Label* l = area->tabLabel[3].get()) l->SetColor(kDisabledTab);
    if (GuildMenuMain* main = area->guildMenuMain.get()) main->Init();
    if (GuildMenuBattle* battle = area->guildMenuBattle.get()) battle->Init();
    if (widgets::Sprite* frame = area->subMenuFrame.get()) frame->gameObject()->SetActive(false);
    engine::Ref<WorldMapGuild> self(area);
    area->Invoke("WorldMapGuild.CreateHeroes", CREATE_FIGURES_DELAY, [self] {
        if (WorldMapGuild* a = self.get()) a->CreateHeroes();
    });
}

// Makes one figure with its plate for each spot of both sets. They stay hidden until SetUserInfo
// or SetShow is called on them. A spot whose figure can't be made is skipped, which leaves the
// list shorter than the spots.
void WorldMapGuild::CreateHeroes() {
    for (size_t i = 0; i < heroSpot.size(); ++i) {
        engine::GameObject* go = UITemplate::Instantiate(WorldMapHero::TEMPLATE_NAME, heroSpot[i].get());
        WorldMapHero* hero = go ? go->GetComponent<WorldMapHero>() : nullptr;
        if (!hero) continue;
        hero->Init(static_cast<int>(i), heroNameContainer.get(), unitCamera, heroNameCamera, true, static_cast<int>(i));
        // Has to follow Init: SetLayer also sets the layer of the name plate, and the plate exists
        // only once Init has made it.
        hero->SetLayer(eLayerType::WorldMapUnit);
        heroList.emplace_back(hero);
    }
    for (size_t i = 0; i < heroSpot2.size(); ++i) {
        engine::GameObject* go = UITemplate::Instantiate(WorldMapHero::TEMPLATE_NAME, heroSpot2[i].get());
        WorldMapHero* hero = go ? go->GetComponent<WorldMapHero>() : nullptr;
        if (!hero) continue;
        // Here the order is reversed: the whole figure goes to GuildUIUnit, then the sprite and
        // the rings alone are put on WorldMapUnit. The figure's own SetLayer is not used for this
        // set.
        Util::SetLayer(&go->transform(), eLayerType::GuildUIUnit, false);
        go->SetLayer(static_cast<int>(eLayerType::GuildUIUnit));
        hero->Init(static_cast<int>(i), heroNameContainer2.get(), unitCamera2, heroNameCamera2, false, 0);
        if (widgets::Sprite* s = hero->sprite.get()) s->gameObject()->SetLayer(static_cast<int>(eLayerType::WorldMapUnit));
        for (const auto& ring : hero->rings)
            if (engine::GameObject* r = ring.get()) r->SetLayer(static_cast<int>(eLayerType::WorldMapUnit));
        heroList2.emplace_back(hero);
    }
    // The detail window of another guild stands its members on the second set from now on.
    GuildDetailInfo::heroSpots = []() -> iGuildHeroSpots* {
        static DetailSpots spots;
        return WorldMapGuild::GetMemberSpotList2().empty() ? nullptr : &spots;
    };
}

// Makes the area and its parts when needed, so the hub can be asked for before the world map
// exists. Live would not do here, as it can give null.
GuildMenuBattle* WorldMapGuild::Hub() {
    WorldMapGuild* area = Instance();
    if (!area->guildMenuBattle) area->MakeMissingParts();
    return area->guildMenuBattle.get();
}

// With -1 stored, the next ShowTab does its full work even for the tab that was open last;
// otherwise it would return at once.
void WorldMapGuild::ResetSelectedTabIndex() {
    if (WorldMapGuild* area = Live()) area->currentTabIndex = -1;
}

// The parts must exist before PutOnScreen can move them and before ShowTab can switch them.
void WorldMapGuild::Show(int tabIndex) {
    WorldMapGuild* area = Instance();
    area->MakeMissingParts();  // entered before the world map prepared it, or made before the map
    area->PutOnScreen();
    if (Hub()->HasAllyData()) SetEnableBattleMenu();
    area->ShowTab(tabIndex);
}

int WorldMapGuild::CurrentTab() {
    const WorldMapGuild* area = Live();
    return area ? area->currentTabIndex : -1;
}

// Choosing the current tab again does nothing, not even a refresh. Otherwise all four menus are
// hidden first and then one is opened. An index outside 0 to 3 opens none: going from 2 to -1
// leaves the menus and the frame hidden.
void WorldMapGuild::ShowTab(int tabIndex) {
    if (tabIndex == currentTabIndex) return;
    currentTabIndex = tabIndex;
    for (int i = 0; i < TAB_COUNT; ++i) {
        const char* sprite = i == tabIndex ? "tab_on" : "tab_off";
        if (widgets::Sprite* s = tabSprite[static_cast<size_t>(i)].get()) s->SetSpriteName(sprite);
        // The button's normal image is changed along with the sprite, so the two agree on which
        // tab is on.
        if (widgets::Button* b = tabButton[static_cast<size_t>(i)].get()) b->normalSprite = sprite;
    }
    if (GuildMenuMain* m = guildMenuMain.get()) m->SetShow(false);
    if (GuildMenuInfo* m = guildMenuInfo.get()) m->SetShow(false);
    if (GuildMenuResearch* m = guildMenuResearch.get()) m->SetShow(false);
    if (GuildMenuBattle* m = guildMenuBattle.get()) m->SetShow(false);
    widgets::Sprite* frame = subMenuFrame.get();
    auto showFrame = [frame](bool show, int height) {
        if (!frame) return;
        frame->SetHeight(height);
        frame->gameObject()->SetActive(show);
    };
    // The frame starts hidden and stays so for the main tab. Info shows it at height 103, research
    // and guild battle at 80.
    showFrame(false, FRAME_HEIGHT);
    switch (tabIndex) {
        case 0:
            if (GuildMenuMain* m = guildMenuMain.get()) {
                m->SetShow(true);
                m->Show();
            }
            break;
        case 1:
            if (GuildMenuInfo* m = guildMenuInfo.get()) {
                m->SetShow(true);
                m->Show();
            }
            showFrame(true, FRAME_HEIGHT);
            break;
        case 2:
            if (GuildMenuResearch* m = guildMenuResearch.get()) {
                m->SetShow(true);
                m->Show();
            }
            showFrame(true, RESEARCH_FRAME_HEIGHT);
            break;
        case 3:
            if (GuildMenuBattle* m = guildMenuBattle.get()) {
                m->SetShow(true);
                m->Show();
            }
            showFrame(true, RESEARCH_FRAME_HEIGHT);
            break;
        default: break;
    }
}

// A press is ignored, without a sound, while a message box is open. Show calls ShowTab directly
// and does not make this check.
void WorldMapGuild::OnClick_Tab(int tabIndex) {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    ShowTab(tabIndex);
}

void WorldMapGuild::OnClick_Help() { SoundManager::PlayButtonClick(); }

// Acts only on an area that already exists and never makes one. A later Init disables the tab
// again.
void WorldMapGuild::SetEnableBattleMenu() {
    WorldMapGuild* area = Live();
    if (!area) return;
    P::SetEnabled(area->tabButton[3], true);
    if (widgets::Label* l = area->tabLabel[3].get()) l->SetColor(kEnabledTab);
}

void WorldMapGuild::GetAllyData() {
    const UserData* user = DataManager::Instance()->userData.get();
    // Membership is tested first because Hub would make the area; a player without a guild causes
    // neither that nor the request.
    if (user && user->userGuildData.IsJoinedGuild()) Hub()->GetAllyData();
}

bool WorldMapGuild::IsShow() {
    const WorldMapGuild* area = Live();
    const engine::GameObject* root = area ? area->guildContainer.get() : nullptr;
    // Looks at the whole chain of parents, so the area also counts as hidden when the interface it
    // stands in is switched off.
    return root && root->activeInHierarchy();
}

void WorldMapGuild::Hide() {
    if (!IsShow()) return;
    // Live and the container can be used without a test here, since IsShow has just found both.
    // The chosen tab is kept, so showing the same one again skips ShowTab's work unless
    // ResetSelectedTabIndex comes between.
    P::SetActive(Live()->guildContainer, false);
    if (WorldMap* map = WorldMap::Live()) map->ReturnWorldMap();
}
