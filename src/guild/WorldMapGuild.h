#pragma once
// The guild area of the world map: the four tabs (main, info, research, guild battle) under their tab bar,
// and the yard where the guild's members stand as figures with name plates; a second set of figures
// serves the detail window of another guild. Prepared once with the world map. The landed callers (the
// back key, the world map's entry, a guild battle's return, the guild data) reach it through the static
// operations, which find the one area themselves.
#include <array>
#include <vector>

#include "core/Singleton.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
class GuildMenuMain;
class GuildMenuInfo;
class GuildMenuResearch;
class GuildMenuBattle;
class WorldMapHero;

class WorldMapGuild : public SingletonMono<WorldMapGuild> {
public:
    static constexpr int TAB_COUNT = 4;
    static constexpr int SPOT_COUNT = 20;  // spots of each figure set
    static constexpr float CREATE_FIGURES_DELAY = 0.1f;
    static constexpr int FRAME_HEIGHT = 103, RESEARCH_FRAME_HEIGHT = 80;

    // ---- scene references (made under the world map's guild container when the scene did not set them)
    engine::Ref<engine::GameObject> guildContainer;
    engine::Ref<GuildMenuMain> guildMenuMain;
    engine::Ref<GuildMenuInfo> guildMenuInfo;
    engine::Ref<GuildMenuResearch> guildMenuResearch;
    engine::Ref<GuildMenuBattle> guildMenuBattle;  // the guild battle tab and hub
    std::vector<engine::Ref<engine::GameObject>> heroSpot, heroSpot2;
    engine::Ref<engine::GameObject> guildMemberContainer;
    engine::Ref<engine::GameObject> heroNameContainer, heroNameContainer2;
    engine::Ref<engine::Camera> unitCamera, heroNameCamera, unitCamera2, heroNameCamera2;
    std::array<engine::Ref<widgets::Button>, TAB_COUNT> tabButton;
    std::array<engine::Ref<widgets::Label>, TAB_COUNT> tabLabel;
    std::array<engine::Ref<widgets::Sprite>, TAB_COUNT> tabSprite;
    engine::Ref<widgets::Sprite> subMenuFrame;
    std::vector<engine::Ref<WorldMapHero>> heroList, heroList2;
    int currentTabIndex = -1;

    // ---- what the landed callers use
    static void Init();  // once, by the world map's own Init
    static void ResetSelectedTabIndex();
    static void Show(int tabIndex);  // 0 main, 1 info, 2 research, 3 guild battle
    static void SetEnableBattleMenu();
    static void GetAllyData();
    static bool IsShow();
    static void Hide();  // back to the world map
    static int CurrentTab();  // −1 when none was chosen
    static std::vector<WorldMapHero*> GetMemberSpotList();
    static std::vector<WorldMapHero*> GetMemberSpotList2();
    static void RefreshHeroList() {}  // after a change of master: the figures keep their members
    static WorldMapGuild* Live();  // the area, none before it was made (never creates one)
    static GuildMenuBattle* Hub();  // the guild battle hub, made with the area's parts when missing

    void ShowTab(int tabIndex);
    void OnClick_Tab(int tabIndex);
    void OnClick_Help();
    void CreateHeroes();

private:
    void MakeMissingParts();
    void PutOnScreen();
    static std::vector<WorldMapHero*> Figures(const std::vector<engine::Ref<WorldMapHero>>& list);
};
