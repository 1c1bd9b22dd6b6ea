// Other players' nicknames and guild names on every row kind that shows them: the label codes they carry
// are taken out, the name itself stays.
#include <functional>
#include <memory>
#include <string>

#include "battlemenu/PvPInfoUI.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "guild/GuildWindowsFixture.h"
#include "guild/battle/GuildBattleActivityLogItem.h"
#include "guild/battle/GuildBattleHeroItem.h"
#include "guild/battle/GuildBattleHeroPositionItem.h"
#include "guild/battle/GuildBattleLogItem.h"
#include "guild/battle/GuildEliteBattleSquadItem.h"
#include "widgets/Label.h"
#include "worldmapmodes/DungeonFriendItem.h"

namespace {

class OtherPlayersTextTest : public GuildWindowsTest {
protected:
    void TearDown() override {
        // The banner shows the user held in otherUserData, so it is hidden before that user is
        // released, and both happen before the base takes the game down.
        PvPInfoUI::Hide();
        data->otherUserData.reset();
        GuildWindowsTest::TearDown();
    }
    // Builds a row from the template named by its TEMPLATE_NAME, so that template must be
    // registered first. The result is null when no object was made or when it lacks the component.
    template <class Row>
    Row* Make() {
        engine::GameObject* go = engine::Templates::Instantiate(Util::GetPrefabPath(eGamePrefabType::UI, Row::TEMPLATE_NAME), root);
        return go ? go->GetComponent<Row>() : nullptr;
    }
};

TEST_F(OtherPlayersTextTest, EveryRowShowsAnotherPlayersNameWithoutItsLabelCodes) {
    // Must come before the table runs, since Make() builds the team-mate row from this template.
    DungeonFriendItem::RegisterTemplate();
    // A colour pair and a bold pair, one of them in the middle of the name. Only the codes may go:
    // the "!" between the bold codes has to stay, which leaves "Kim!".
    const std::string typed = "[ff0000]Kim[-][b]![/b]";
    // Each entry feeds the raw name in through the data its row reads and returns the resulting
    // label text. The expected text is kept per entry because the attacker's label puts a prefix
    // before the name.
    struct Row {
        const char* kind;
        std::function<std::string(const std::string&)> show;  // the label's text for that name
        const char* expected;
    };
    const Row rows[] = {
        {"PvP opponent banner", [&](const std::string& name) {
             // The banner takes no name as an argument, so the other user must be in place before
             // Show().
             data->otherUserData = std::make_unique<UserData>();
             data->otherUserData->userSaveData.nickName = name;
             PvPInfoUI::Show();
             return Text(PvPInfoUI::Instance()->nickname);
         }, "Kim!"},
        {"world-map dungeon team-mate", [&](const std::string& name) {
             DungeonFriendItem* row = Make<DungeonFriendItem>();
             ArmyUserInfoClass mate;
             mate.nickname = name;
             row->Init(nullptr, mate, false);
             return Text(row->nickname);
         }, "Kim!"},
        {"guild battle log, guild", [&](const std::string& name) {
             GuildBattleLogItem* row = Make<GuildBattleLogItem>();
             GuildBattleLogInfoClass log;
             log.guildName = name;
             row->Init(log, eBattleLogType::Attack);
             return Text(row->nickname);
         }, "Kim!"},
        {"guild battle log, attacker", [&](const std::string& name) {
             // The same row kind as in the entry before, but the attacker's name comes from
             // another field and goes to another label, so it has to be stripped separately.
             GuildBattleLogItem* row = Make<GuildBattleLogItem>();
             GuildBattleLogInfoClass log;
             log.attacker.nickname = name;
             row->Init(log, eBattleLogType::Attack);
             return Text(row->attacker);
         }, "공격자: Kim!"},
        {"guild battle activity log", [&](const std::string& name) {
             // The activity log carries a user number and no name. The row finds the name in the
             // guild's member list, where index 1 is member 78, so the typed name is put there.
             guild().guildMemerList[1].userNickName = name;
             GuildBattleActivityLogItem* row = Make<GuildBattleActivityLogItem>();
             GuildBattleActivityLogInfoClass log;
             log.userNo = 78;
             row->Init(log);
             return Text(row->nickname);
         }, "Kim!"},
        {"guild battle hero candidate", [&](const std::string& name) {
             GuildBattleHeroItem* row = Make<GuildBattleHeroItem>();
             row->Init(GuildBattleHeroInfo{78, name, nullptr, nullptr});
             return Text(row->heroName);
         }, "Kim!"},
        {"guild formation slot, no hero", [&](const std::string& name) {
             // A slot is filled in one way without a hero and in another with one. Both are tried,
             // as each must strip the name.
             engine::Ref<GuildBattleHeroPositionItem> slot = GuildBattleHeroPositionItem::Make(root, 0);
             slot->SetHero(GuildBattleHeroInfo{78, name, nullptr, nullptr});
             return Text(slot->nickname);
         }, "Kim!"},
        {"guild formation slot, a hero", [&](const std::string& name) {
             engine::Ref<GuildBattleHeroPositionItem> slot = GuildBattleHeroPositionItem::Make(root, 1);
             // Needs a player with at least one hero, as at(0) has nothing to return otherwise.
             slot->SetHero(GuildBattleHeroInfo{78, name, user->userCharacterData.GetCharacterList().at(0), nullptr});
             return Text(slot->nickname);
         }, "Kim!"},
        {"guild elite squad", [&](const std::string& name) {
             GuildEliteBattleSquadItem* row = Make<GuildEliteBattleSquadItem>();
             row->Init(Member(78, name));
             return Text(row->nickname);
         }, "Kim!"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.show(typed), row.expected) << row.kind;
}

}  // namespace
