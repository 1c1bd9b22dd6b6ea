// The guild area: its tabs, the two figure sets and the name plates over them, the own plate's road to
// the representative-hero window.
#include "guild/GuildDetailInfo.h"
#include "guild/GuildMenuMain.h"
#include "guild/iGuildHeroSpots.h"
#include "guild/HeroName.h"
#include "guild/WorldMapHero.h"
#include "guild/GuildWindowsFixture.h"
#include "heroes/ChangeRepresentationHeroItem.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"

namespace {

using GuildAreaTest = GuildWindowsTest;

// A null object counts as hidden, so an EXPECT_FALSE through this helper also passes when the
// object does not exist; only the EXPECT_TRUE checks prove that it was made.
bool Active(const engine::GameObject* go) { return go && go->activeSelf(); }
// A plate without a dot object answers false, like a plate whose dot is switched off.
bool DotShown(const WorldMapHero* h) { return h->heroName && Active(h->heroName->online ? h->heroName->online->gameObject() : nullptr); }
bool ChangeShown(const WorldMapHero* h) { return h->heroName && Active(h->heroName->changeRepresentationHeroContainer.get()); }

TEST_F(GuildAreaTest, TwoFigureSetsOnTheirLayersAndTheBattleTabLocked) {
    const auto first = WorldMapGuild::GetMemberSpotList(), second = WorldMapGuild::GetMemberSpotList2();
    ASSERT_EQ(first.size(), 20u);
    ASSERT_EQ(second.size(), 20u);
    // One index walks both lists; the two size asserts above end the test before it could run past
    // the shorter one.
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i]->IsShown()) << "made hidden";
        EXPECT_EQ(first[i]->sprite->gameObject()->layer(), 16) << "the yard's figures draw on WorldMapUnit";
        EXPECT_EQ(first[i]->heroName->gameObject()->layer(), 22);
        EXPECT_EQ(second[i]->gameObject()->layer(), 21) << "the detail set stands on GuildUIUnit";
        EXPECT_EQ(second[i]->sprite->gameObject()->layer(), 16);
        EXPECT_EQ(first[i]->sprite->depth() - second[i]->sprite->depth(), 0) << "sorted by spot in both sets";
    }
    // Depth grows by one a spot: spot 5 less spot 0 gives 5, so later spots draw at a higher
    // depth.
    EXPECT_EQ(first[5]->sprite->depth() - first[0]->sprite->depth(), 5);
    EXPECT_NE(first[0]->heroName->gameObject()->transform().parent(), second[0]->heroName->gameObject()->transform().parent());
    // The detail window of another guild stands its members on the second set.
    ASSERT_TRUE(GuildDetailInfo::heroSpots && GuildDetailInfo::heroSpots());
    // The window reaches the figures only through this callable, so the assert checks both that it
    // is set and that it returns something before it is used.
    iGuildHeroSpots* spots = GuildDetailInfo::heroSpots();
    EXPECT_EQ(spots->GetSpotCount(), 20);
    // Spots count from 0, so spot 1 is second[1]. The same spot of the first set must stay hidden,
    // which shows that the two sets are filled separately.
    spots->SetUserInfo(1, Member(90, "Stranger"), true);
    EXPECT_TRUE(second[1]->IsShown());
    EXPECT_FALSE(first[1]->IsShown());
    EXPECT_EQ(Text(second[1]->heroName->nickname), "Stranger");

    WorldMapGuild* area = WorldMapGuild::Live();
    ASSERT_TRUE(area);
    EXPECT_EQ(Text(area->tabLabel[0]), "메인");
    EXPECT_EQ(Text(area->tabLabel[3]), "길드전");
    EXPECT_FALSE(area->tabButton[3]->isEnabled()) << "no allied armies yet";
    // The handler is called directly, so a disabled button must itself refuse to switch the tab.
    area->tabButton[3]->OnClick();
    EXPECT_NE(area->currentTabIndex, 3);
    WorldMapGuild::SetEnableBattleMenu();
    EXPECT_TRUE(area->tabButton[3]->isEnabled());
    EXPECT_EQ(area->tabLabel[3]->color().r, 1.0f);
}

TEST_F(GuildAreaTest, TheMainTabPlacesMembersWithRingsAndPlates) {
    // Of the first three members 77 and 79 are listed and 78 is not: figure 0 lacks a ring as
    // master, figure 1 as no squad member, and only figure 2 gets one.
    guild().eliteSquad = {77, 79};  // the master is listed but never ringed
    guild().guildMemerList[1].lastSaveTime = "";                    // empty: as if now
    // With the clock at 12:00, 11:39 is 21 minutes back and too old for the dot.
    guild().guildMemerList[2].lastSaveTime = "2024-03-10 11:39:00";  // 21 minutes away
    guild().guildMemerList[2].representationHeroID = eUnitID::Acolyte;
    // The squad, save times and hero are set before this call because the figures and plates are
    // filled from them here.
    WorldMapGuild::Show(0);
    const auto figures = WorldMapGuild::GetMemberSpotList();
    ASSERT_TRUE(figures[0]->IsShown() && figures[1]->IsShown() && figures[2]->IsShown());
    EXPECT_FALSE(figures[3]->IsShown()) << "only as many figures as members";
    EXPECT_FALSE(Active(figures[0]->rings[0].get()));
    EXPECT_FALSE(Active(figures[1]->rings[0].get()));
    EXPECT_TRUE(Active(figures[2]->rings[0].get()));
    EXPECT_EQ(figures[0]->animator->CurrentClipName(), "ArcherIdle");
    EXPECT_EQ(figures[2]->animator->CurrentClipName(), "AcolyteIdle");
    const float fps = figures[1]->animator->ClipFps();
    // The rate is accepted as a range, and the message prints the value that fell outside it.
    EXPECT_TRUE(fps >= 0.8f && fps <= 1.3f) << fps;

    EXPECT_EQ(Text(figures[1]->heroName->nickname), "Second");
    EXPECT_TRUE(ChangeShown(figures[0])) << "the own plate";
    EXPECT_FALSE(DotShown(figures[0]));
    EXPECT_TRUE(DotShown(figures[1])) << "an empty save time counts as 0 minutes";
    EXPECT_FALSE(DotShown(figures[2])) << "21 minutes";
    EXPECT_FALSE(ChangeShown(figures[1]));

    // Server groups above 4 show no dot; the own plate filled while a window is open follows the dot rule.
    DataManager::settedMainServer = 21;
    stack->Show(nullptr, eMessageBoxType::SimpleOK, std::string("x"));
    // Back to the hidden state the figures are made in, so UpdateMembers has to fill them again
    // with the window already open.
    for (WorldMapHero* f : figures) f->SetShow(false);
    WorldMapGuild::Live()->guildMenuMain->UpdateMembers();
    // This member's save time is still empty, which gave a dot before, so the missing dot is due
    // to the server number 21.
    EXPECT_FALSE(DotShown(figures[1]));
    EXPECT_FALSE(ChangeShown(figures[0]));
    EXPECT_FALSE(DotShown(figures[0]));
    DataManager::settedMainServer = 5;
    // The own save time is emptied so that it counts as 0 minutes; with server 5 nothing then
    // stands against the dot.
    guild().guildMemerList[0].lastSaveTime = "";
    figures[0]->heroName->SetUserInfo(guild().guildMemerList[0]);
    EXPECT_TRUE(DotShown(figures[0])) << "with a window open the player's own plate shows the dot";
    EXPECT_FALSE(ChangeShown(figures[0]));
}

TEST_F(GuildAreaTest, TheOwnPlateOpensTheHeroChoiceAndTheFigurePlaysTheHeroChosen) {
    WorldMapGuild::Show(0);
    WorldMapHero* mine = WorldMapGuild::GetMemberSpotList()[0];
    ASSERT_TRUE(ChangeShown(mine));
    // Acolyte is a case apart: the call leaves userInfo as it was, while the Sylph confirmed below
    // is written into it.
    mine->UpdateCharacter(eUnitID::Acolyte);
    EXPECT_EQ(mine->userInfo.representationHeroID, eUnitID::Archer) << "Acolyte keeps the stored hero";

    mine->heroName->changeRepresentationHeroContainer->GetComponent<widgets::Button>()->OnClick();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ChangeRepresentationHero));
    // The choice travels through this static field, so it has to be set before the window closes
    // with its result.
    ChangeRepresentationHeroItem::changedRepHeroID = eUnitID::Sylph;
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    Seconds(1);
    EXPECT_EQ(mine->animator->CurrentClipName(), "SylphIdle");
    EXPECT_EQ(mine->userInfo.representationHeroID, eUnitID::Sylph);

    mine->heroName->changeRepresentationHeroContainer->GetComponent<widgets::Button>()->OnClick();
    // A hero other than the current Sylph is left in the field, so the check below fails if the
    // figure follows the field without regard to Cancel.
    ChangeRepresentationHeroItem::changedRepHeroID = eUnitID::Archer;
    stack->CloseMessageBox(eMessageBoxResult::Cancel);
    Seconds(1);
    EXPECT_EQ(mine->animator->CurrentClipName(), "SylphIdle") << "a cancelled choice changes nothing";
}

}  // namespace
