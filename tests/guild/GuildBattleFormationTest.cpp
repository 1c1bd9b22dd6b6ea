// The guild formation windows: the two editors' automatic placing by job, placing by touch, their fill from
// the stored formation, their confirm checks and a refused save, and the member formation view.
#include <memory>
#include <vector>

#include "core/Format.h"
#include "guild/GuildWindowsFixture.h"
#include "guild/GuildMenuBattle.h"
#include "guild/battle/GuildBattleFormation.h"
#include "guild/battle/GuildBattleHeroItem.h"
#include "guild/battle/GuildBattleHeroPositionItem.h"
#include "guild/battle/GuildBattleSearch.h"
#include "guild/battle/GuildFormationSave.h"
#include "guild/battle/GuildMemberBattleFormation.h"
#include "player/UserCharacterInfo.h"
#include "worldmapmodes/WorldMapMaterialDungeon.h"

namespace {

using K = eMessageBoxType;
using J = eUnitJob;

// Records in order each result the windows report to their opener. An empty list therefore means
// that no window opened with it has reported a result.
struct Opener : iMessageBox {
    std::vector<std::pair<eMessageBoxType, eMessageBoxResult>> results;
    void OnResult(eMessageBoxType type, eMessageBoxResult result, engine::GameObject*) override {
        results.emplace_back(type, result);
    }
};

// Takes the first unit in enum order that has the job, so a job gives the same unit on each call;
// with no match it returns the zero value of the enum.
eUnitID UnitOf(eUnitJob job) {
    for (eUnitID id : codec::EnumValues<eUnitID>())
        if (Util::GetUnitJob(id) == job) return id;
    return eUnitID{};
}

// A roster of one hero of that job: the representative hero.
void OneHero(UserData& user, eUnitJob job) {
    // Emptied first, so that the one hero added below is the only candidate and its job decides
    // where the member is placed.
    user.userCharacterData.characterList.clear();
    auto hero = std::make_unique<UserCharacterInfo>(&user);
    hero->unitID = UnitOf(job);
    hero->purchased = true;
    hero->level = 7;
    user.userCharacterData.characterList.push_back(std::move(hero));
}

// The army lives in a singleton that outlasts a test, so it is cleared on both sides: no formation
// or member list from one test reaches the next. The base fixture is set up before the army is
// touched and taken down after it, and the player starts with one ranger.
class GuildBattleFormationTest : public GuildWindowsTest {
protected:
    void SetUp() override {
        GuildWindowsTest::SetUp();
        GuildMenuBattle::Instance()->Clear();
        OneHero(*user, J::Range);
    }
    void TearDown() override {
        GuildMenuBattle::Instance()->Clear();
        GuildWindowsTest::TearDown();
    }
    // The army's other members, in reply order, each with one hero of its job.
    static void Army(const std::vector<std::pair<int, eUnitJob>>& members) {
        // Replaces the former members but leaves the stored formations alone, so a test may set a
        // formation before or after this call.
        GuildMenuBattle* army = GuildMenuBattle::Instance();
        army->allyUserList.clear();
        for (const auto& [userNo, job] : members) {
            auto member = std::make_shared<UserData>();
            member->userSaveData.no = userNo;
            member->userSaveData.nickName = Format::Str("M{0}", userNo);
            OneHero(*member, job);
            army->allyUserList.push_back(member);
        }
        // Marks the army as already received, so the windows can list these members without a
        // server reply.
        army->hasAllyData = true;
    }
    // Opens a window with the recorder as its opener and waits until its rows exist; a test that
    // clicked a row sooner would find none. The result is null if the window has no component W,
    // hence the asserts after the calls.
    template <class W>
    W* Open(K kind) {
        stack->Show(&opener, kind);
        Seconds(0.2);  // the rows 0.1 s after the army's answer
        return stack->GetCurrentMessageBoxObject()->GetComponent<W>();
    }
    // As Open, but this window also needs its type, which decides its title and which of its two
    // buttons is shown.
    GuildBattleSearch* OpenSearch(eGuildBattleSearchType type) {
        stack->Show(&opener, K::GuildBattleSearch, type);
        Seconds(0.2);
        return stack->GetCurrentMessageBoxObject()->GetComponent<GuildBattleSearch>();
    }
    // Pads a formation to the 20 slots, 0 meaning empty: {102, 0, 77} becomes these three and 17
    // zeros. Tests write only the slots that matter.
    static std::vector<int> Zeros(std::vector<int> head) {
        head.resize(20, 0);
        return head;
    }
    // Reads the heroes from the slots in the form GetFormation gives, with 0 for an empty slot,
    // for the member view.
    static std::vector<int> Slots(const std::vector<engine::Ref<GuildBattleHeroPositionItem>>& slots) {
        std::vector<int> out;
        for (const auto& s : slots) out.push_back(s && s->GetHero() ? s->GetHero()->userNo : 0);
        return out;
    }
    Opener opener;
};

TEST_F(GuildBattleFormationTest, AutomaticPlacingGoesByJobWhateverTheArmysOrder) {
    // Nine jobs scrambled, a second knight after the first; the player (77) is a ranger.
    Army({{101, J::Mage}, {102, J::Healer}, {103, J::Knight}, {104, J::Buffer}, {105, J::DarkMage},
          {106, J::WarriorDelaer}, {107, J::Assassin}, {108, J::WarriorTanker}, {109, J::Knight}});
    GuildBattleSearch* w = OpenSearch(eGuildBattleSearchType::GuildBattle);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->title), "길드전 진형 설정");
    EXPECT_EQ(Text(w->search), "검색");
    EXPECT_TRUE(w->buttons[0]->activeSelf());
    EXPECT_FALSE(w->buttons[1]->activeSelf());
    // Nine members and the player, who is not in the army's list but gets a row of his own.
    ASSERT_EQ(w->heroList.size(), 10u);
    EXPECT_EQ(w->heroList[0]->GetHero().userNo, 77) << "the player first";
    EXPECT_EQ(w->GetFormation(), Zeros({})) << "nothing stored";

    w->OnClick_Auto();
    // The order is tanker 108, knights 103 and 109, warrior dealer 106, assassin 107, buffer 104,
    // healer 102, dark mage 105, mage 101, ranger 77. Members of one job keep the army's order, so
    // 103 stands before 109.
    EXPECT_EQ(w->GetFormation(), Zeros({108, 103, 109, 106, 107, 104, 102, 105, 101, 77}));
    for (const auto& row : w->heroList) EXPECT_TRUE(row->activeFrame->activeSelf()) << row->GetHero().userNo;
    EXPECT_TRUE(GuildMenuBattle::Instance()->GetAllyPosition().empty()) << "nothing saved before the confirm";
}

TEST_F(GuildBattleFormationTest, ATouchPlacesThePickedCandidateMovesItAndEmptiesASlot) {
    Army({{101, J::Mage}, {102, J::Knight}});
    auto* w = Open<GuildBattleFormation>(K::GuildBattleFormation);
    ASSERT_TRUE(w);
    GuildBattleHeroPositionItem* first = w->positionList[0].get();
    GuildBattleHeroPositionItem* third = w->positionList[2].get();

    // Row 0 is the player, so the army's first member is row 1.
    w->heroList[1]->OnClick_Item();  // 101
    EXPECT_TRUE(w->heroList[1]->IsSelected());
    EXPECT_TRUE(third->startActiveEffect) << "every slot blinks";
    third->OnClick_Item();
    EXPECT_EQ(w->GetFormation(), Zeros({0, 0, 101}));
    // Placing ends the pick: the slots stop blinking and the row is no longer selected, so the
    // next touch on a slot starts afresh. The row's frame stays on as long as its hero stands in
    // some slot.
    EXPECT_FALSE(first->startActiveEffect);
    EXPECT_FALSE(w->heroList[1]->IsSelected());
    EXPECT_TRUE(w->heroList[1]->activeFrame->activeSelf());

    w->heroList[1]->OnClick_Item();  // 101 again, to the first slot: it leaves the third
    first->OnClick_Item();
    // A member holds one slot at most: placing 101 in the first slot cleared the third, otherwise
    // the result would be {101, 0, 101}.
    EXPECT_EQ(w->GetFormation(), Zeros({101}));

    first->OnClick_Item();  // nothing picked: the slot empties
    EXPECT_EQ(w->GetFormation(), Zeros({}));
    EXPECT_FALSE(w->heroList[1]->activeFrame->activeSelf());
}

TEST_F(GuildBattleFormationTest, EverySlotIsFilledFromTheStoredFormationAsFarAsBothReach) {
    Army({{101, J::Mage}, {102, J::Knight}, {103, J::Healer}, {104, J::Buffer}, {105, J::Assassin}});
    GuildMenuBattle* army = GuildMenuBattle::Instance();
    // Longer than the slots, naming a member who has left (999): the 21st and 22nd entries reach no slot.
    std::vector<int> stored = Zeros({102, 999, 77});
    // Zeros already gives 20 entries, so the two added here make 22.
    stored.push_back(101);
    stored.push_back(103);
    // The window reads the stored formation when it opens, so it has to be in place before Open.
    army->allyArmyData.guildDefaultDefencePosition.positionList = stored;
    auto* w = Open<GuildBattleFormation>(K::GuildBattleFormation);
    // 999 matches no member and leaves its slot empty without moving 77 forward. 101 and 103 are
    // real members, so their absence shows that the entries past the slots were dropped.
    EXPECT_EQ(w->GetFormation(), Zeros({102, 0, 77}));

    // Placed by hand and closed unsaved; a shorter stored formation then leaves none of those in place.
    w->OnClick_Auto();
    stack->CloseMessageBox(eMessageBoxResult::Close);
    // Automatic placing had filled six slots, while this formation has two entries; slots 3 to 6
    // must be emptied though nothing is stored for them.
    army->allyArmyData.guildDefaultDefencePosition.positionList = {0, 105};
    w = Open<GuildBattleFormation>(K::GuildBattleFormation);
    EXPECT_EQ(w->GetFormation(), Zeros({0, 105}));
    // Compared without padding: a save on closing would have replaced the two entries with the
    // window's own 20.
    EXPECT_EQ(army->GetDefaultDefencePosition(), (std::vector<int>{0, 105})) << "closing saves nothing";
}

TEST_F(GuildBattleFormationTest, TheDefenceNeedsTheMasterAndFivePlaced) {
    Army({{101, J::Mage}, {102, J::Knight}, {103, J::Healer}, {104, J::Buffer}});
    auto* w = Open<GuildBattleFormation>(K::GuildBattleFormation);
    EXPECT_EQ(Text(w->title), "길드 기본 방어 진형 설정");
    EXPECT_EQ(Text(w->setting), "기본 방어 진형 설정");
    EXPECT_EQ(Text(w->autoLabel), "진형 자동 설정");
    w->OnClick_Auto();
    // The first pass meets a full enough formation, so only the master check can refuse it. The
    // second starts with four placed, where both checks would refuse, and the master's text still
    // has to appear: that check comes first.
    for (int slot : {4, 3}) {  // five placed, then four
        SCOPED_TRACE(slot);
        guild().guildMasterNo = 78;  // another member is master
        w->OnClick_Setting();
        EXPECT_EQ(CenterToastText(), "길드 마스터만 적용이 가능합니다.");
        guild().guildMasterNo = 77;
        if (slot == 4) {
            // With nothing picked, a touch empties the slot. Four members and the player filled
            // slots 0 to 4, so this leaves four.
            w->positionList[4]->OnClick_Item();  // emptied: four left
            w->OnClick_Setting();
            EXPECT_EQ(CenterToastText(), "5명 이상을 배치해야합니다.");
        }
    }
    // A failed check keeps the window open, reports nothing to the opener and stores nothing, so
    // the player can go on editing.
    EXPECT_TRUE(stack->IsShowMessageBox(K::GuildBattleFormation));
    EXPECT_TRUE(opener.results.empty());
    EXPECT_TRUE(GuildMenuBattle::Instance()->GetDefaultDefencePosition().empty());
}

TEST_F(GuildBattleFormationTest, ARefusedSaveIsReportedAndTheServersFormationStays) {
    Army({{101, J::Mage}, {102, J::Knight}, {103, J::Healer}, {104, J::Buffer}, {105, J::Assassin}});
    GuildMenuBattle* army = GuildMenuBattle::Instance();
    GuildArmyInfoClass reply;  // what the server holds
    reply.position.positionList = {101, 102, 103, 104, 105};
    army->SetArmy(reply);
    // The members are listed again because the reply handed to SetArmy carried only a formation.
    Army({{101, J::Mage}, {102, J::Knight}, {103, J::Healer}, {104, J::Buffer}, {105, J::Assassin}});
    GuildBattleSearch* w = OpenSearch(eGuildBattleSearchType::GuildBattle);
    EXPECT_EQ(w->GetFormation(), Zeros({101, 102, 103, 104, 105}));
    // By job this gives 102, 105, 104, 103, 101, 77, which differs from the server's order, so the
    // check at the end can tell a formation put back from one left as edited. Six placed also pass
    // the minimum of five.
    w->OnClick_Auto();
    w->OnClick_Search();  // no connection here: the save fails at once
    EXPECT_EQ(opener.results, (std::vector<std::pair<K, eMessageBoxResult>>{{K::GuildBattleSearch, eMessageBoxResult::Confirm}}))
        << "the window does not wait for the answer";
    EXPECT_EQ(CenterToastText(), "에러가 발생했습니다.");
    // The edited formation has been taken back, so the army again shows what the server holds.
    EXPECT_EQ(army->GetAllyPosition(), (std::vector<int>{101, 102, 103, 104, 105}));

    army->SetPosition(Zeros({105}));  // refused as well: still the server's
    EXPECT_EQ(army->GetAllyPosition(), (std::vector<int>{101, 102, 103, 104, 105}));
}

// Drives the bookkeeping without a window. The live list belongs to the caller and changes at once
// with Sent; each answer settles the oldest save still waiting. Answered returns true only when
// such a save was refused, which is when the user needs to be told.
TEST(GuildFormationSaveTest, ARefusalPutsBackTheLatestSaveStillComingOrTheServersFormation) {
    GuildFormationSave save;
    std::vector<int> live;
    save.Arrived(live, {1, 2});  // the army reply
    save.Sent(live, {3});
    save.Sent(live, {4});
    EXPECT_EQ(live, (std::vector<int>{4}));
    EXPECT_TRUE(save.Answered(live, false)) << "{3} refused";
    EXPECT_EQ(live, (std::vector<int>{4})) << "{4} still coming";
    // Accepted, {4} becomes the server's formation, the one a later refusal falls back to.
    EXPECT_FALSE(save.Answered(live, true));
    EXPECT_EQ(save.Server(), (std::vector<int>{4}));
    save.Sent(live, {5});
    // While {5} waits for its answer, the reply only renews the server's side and the live list
    // keeps {5}. The refusal then puts back {6}, not the older {4}.
    save.Arrived(live, {6});  // an army reply meanwhile
    EXPECT_EQ(live, (std::vector<int>{5}));
    EXPECT_TRUE(save.Answered(live, false));
    EXPECT_EQ(live, (std::vector<int>{6}));
    EXPECT_FALSE(save.Answered(live, false)) << "an answer to no save of ours changes nothing";
    EXPECT_EQ(live, (std::vector<int>{6}));
}

TEST_F(GuildBattleFormationTest, TheMaterialDungeonsFormationStartsItsBattle) {
    WorldMapMaterialDungeon* dungeon = WorldMapMaterialDungeon::Instance();
    ASSERT_TRUE(dungeon);
    // The dungeon's own window is shown first, since its start button opens the formation on top
    // of it.
    stack->Show(nullptr, K::WorldMapMaterialDungeon);
    Army({{101, J::Mage}, {102, J::Knight}, {103, J::Healer}, {104, J::Buffer}});
    dungeon->OnClick_BattleStart();
    Seconds(0.2);
    auto* w = stack->GetCurrentMessageBoxObject()->GetComponent<GuildBattleSearch>();
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->title), "진형 설정");
    EXPECT_EQ(Text(w->start), "전투 시작");
    // One window serves both uses: buttons[0] belongs to the guild battle search, buttons[1] to
    // the start of this battle.
    EXPECT_FALSE(w->buttons[0]->activeSelf());
    EXPECT_TRUE(w->buttons[1]->activeSelf());
    w->OnClick_Auto();
    // The ranger is placed last, so the fifth slot holds the player; emptying it leaves four, one
    // below the minimum.
    w->positionList[4]->OnClick_Item();
    w->OnClick_Search();
    EXPECT_EQ(CenterToastText(), "5명 이상을 배치해야합니다.");
    EXPECT_TRUE(stack->IsShowMessageBox(K::GuildBattleSearch));
    EXPECT_NE(GameManager::Instance()->currentGameType, eGameType::MaterialDungeon);

    w->heroList[0]->OnClick_Item();  // the player back into the fifth slot
    w->positionList[4]->OnClick_Item();
    // Knight 102, buffer 104, healer 103 and mage 101 kept their slots from the automatic placing,
    // and 77 makes five again.
    EXPECT_EQ(w->GetFormation(), Zeros({102, 104, 103, 101, 77}));
    w->OnClick_Search();
    EXPECT_EQ(CenterToastText(), "에러가 발생했습니다.") << "no connection: the save is refused";
    // The server never held a formation here, so the refused save falls back to an empty one.
    EXPECT_TRUE(GuildMenuBattle::Instance()->GetAllyPosition().empty());
    EXPECT_FALSE(stack->IsShowInAllMessageBox(K::GuildBattleSearch));
    // The battle starts although the save was refused: it does not depend on the server's answer.
    EXPECT_EQ(GameManager::Instance()->currentGameType, eGameType::MaterialDungeon);
}

TEST_F(GuildBattleFormationTest, TheMemberViewShowsTheStoredFormationAsFarAsBothReach) {
    Army({{101, J::Mage}, {102, J::Knight}});
    // The extra argument is the number of the member whose formation is asked for.
    stack->Show(nullptr, K::GuildMemberBattleFormation, 101);
    auto* w = stack->GetCurrentMessageBoxObject()->GetComponent<GuildMemberBattleFormation>();
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->title), "길드원 전투 진형 정보");
    EXPECT_EQ(Slots(w->positionList), Zeros({})) << "the request failed: the slots stay empty";

    GuildMemberFormationInfoClass reply;
    reply.position.positionList = Zeros({102, 999, 101, 77});
    reply.position.positionList.push_back(102);  // beyond the slots
    // The reply is handed over directly, as no connection can deliver it. 102, 101 and the player
    // are found, 999 is not and leaves its slot empty, and the 21st entry has no slot.
    w->OnResult(eServerAPIType::RequestGuildMemberFormation, eServerResult::OK, reply);
    EXPECT_EQ(Slots(w->positionList), Zeros({102, 0, 101, 77}));
    reply.position.positionList = {0, 101};
    // The same window gets a second reply, so the first and third slots have to lose the heroes of
    // the first one.
    w->OnResult(eServerAPIType::RequestGuildMemberFormation, eServerResult::OK, reply);
    EXPECT_EQ(Slots(w->positionList), Zeros({0, 101})) << "a shorter formation leaves no earlier hero";
    // In the editors this touch would empty the slot, which holds 101 here.
    w->positionList[1]->OnClick_Item();
    EXPECT_EQ(Slots(w->positionList), Zeros({0, 101})) << "read only";
}

}  // namespace
