// A whole stage battle, headless on the fixed step: the new player's four heroes against a stage-1 wave
// run to Win, against a far stronger wave to Lose, with the combat events in their order: every unit out
// of its spawn before the first blow, each fallen unit hit before it dies, dying before it is gone, and the
// result only once the last of the losing side is gone.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"

namespace {

struct Observed {
    std::vector<std::string> log;
    std::map<const Unit*, std::string> names;
    std::map<const Unit*, eUnitState> states;
    std::map<const Unit*, int64_t> hp;
    size_t enemiesBeforeResult = 0;  // on the field in the last frame before the result

    void Watch(const UnitManager& roster) {
        for (Unit* u : roster.unitList) {
            if (!names.count(u)) {
                names[u] = u->gameObject()->name();
                states[u] = u->unitState;
                hp[u] = u->curHP;
            }
        }
    }
    // One frame's changes, in roster order.
    void Sample(const UnitManager& roster, bool& wasReady, const GameManager& game, bool& decided) {
        if (!wasReady && !roster.unitList.empty() && roster.IsAllReadyToBattle()) {
            wasReady = true;
            log.push_back("ready");
        }
        std::vector<const Unit*> present(roster.unitList.begin(), roster.unitList.end());
        for (auto& [unit, name] : names) {
            const bool here = std::find(present.begin(), present.end(), unit) != present.end();
            if (!here) {
                if (states[unit] != eUnitState::NONE) log.push_back("gone " + name);
                states[unit] = eUnitState::NONE;
                continue;
            }
            if (unit->curHP < hp[unit]) log.push_back("hurt " + name);
            hp[unit] = unit->curHP;
            const eUnitState s = unit->unitState;
            if (s != states[unit]) {
                if (s == eUnitState::ATTACKING) log.push_back("attack " + name);
                if (s == eUnitState::DIE) log.push_back("die " + name);
                if (s == eUnitState::DEAD) log.push_back("dead " + name);
                states[unit] = s;
            }
        }
        if (!game.finishedBattle) enemiesBeforeResult = roster.enemyList.size();
        if (!decided && game.finishedBattle) {
            decided = true;
            log.push_back(game.battleResult == eBattleResult::Win ? "win" : "lose");
        }
    }
    size_t Index(const std::string& entry) const {
        auto it = std::find(log.begin(), log.end(), entry);
        return it == log.end() ? log.size() : static_cast<size_t>(it - log.begin());
    }
    size_t LastStartingWith(const std::string& prefix) const {
        size_t last = log.size();
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].rfind(prefix, 0) == 0) last = i;
        return last;
    }
};

}  // namespace

class StageBattleTest : public BattleTest {
protected:
    // Spawns the stage's wave and steps until the battle is decided (at most two game minutes).
    Observed Fight() {
        roster->CreateAllUnit();
        Observed seen;
        seen.Watch(*roster);
        bool ready = false, decided = false;
        for (int frame = 0; frame < 60 * 80 && !decided; ++frame) {
            engine::Engine::Step();
            seen.Watch(*roster);
            seen.Sample(*roster, ready, *game, decided);
        }
        return seen;
    }
    void ExpectOrder(const Observed& seen, bool alliesLose) {
        const size_t ready = seen.Index("ready");
        ASSERT_LT(ready, seen.log.size());
        const auto firstAttack = std::find_if(seen.log.begin(), seen.log.end(),
                                              [](const std::string& e) { return e.rfind("attack", 0) == 0; });
        ASSERT_NE(firstAttack, seen.log.end());
        EXPECT_LT(ready, static_cast<size_t>(firstAttack - seen.log.begin()));
        for (const auto& [unit, name] : seen.names) {
            const size_t die = seen.Index("die " + name);
            if (die == seen.log.size()) continue;
            EXPECT_LT(seen.Index("hurt " + name), die) << name;
            EXPECT_LT(die, seen.Index("gone " + name)) << name;
        }
        const size_t result = seen.Index(alliesLose ? "lose" : "win");
        ASSERT_LT(result, seen.log.size());
    }
};

TEST_F(StageBattleTest, NewPlayersHeroesWinTheFirstStage) {
    game->currentStage = 1;
    Observed seen = Fight();
    ASSERT_TRUE(game->finishedBattle);
    EXPECT_EQ(game->battleResult, eBattleResult::Win);
    EXPECT_EQ(roster->allyList.size(), 4u);  // nobody fell
    EXPECT_TRUE(roster->enemyList.empty());  // every monster is gone from the field
    ExpectOrder(seen, false);
    // The three stage-1 monsters died, each after its hit, and the win came after the last was gone.
    int deaths = 0;
    for (const auto& e : seen.log) deaths += e.rfind("gone ", 0) == 0;
    EXPECT_EQ(deaths, 3);
    EXPECT_GT(seen.Index("win"), seen.LastStartingWith("gone "));
    EXPECT_EQ(seen.Index("win"), seen.log.size() - 1);
}

TEST_F(StageBattleTest, FarStrongerWaveBeatsThem) {
    game->SetCurrentStageMode(eStageMode::Hellfire, false);
    game->currentStage = 2999;
    Observed seen = Fight();
    ASSERT_TRUE(game->finishedBattle);
    EXPECT_EQ(game->battleResult, eBattleResult::Lose);
    EXPECT_TRUE(roster->allyList.empty());
    EXPECT_EQ(seen.enemiesBeforeResult, 9u);  // the ladder clears the field once the loss is decided
    ExpectOrder(seen, true);
    EXPECT_GT(seen.Index("lose"), seen.LastStartingWith("gone "));
}
