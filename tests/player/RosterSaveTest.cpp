/*
 * Checks the text form of the hero roster in both directions: what a write produces, and what a
 * read makes of good, old, foreign and broken text. Most tests take the text of the fixture's
 * roster, often edit a piece of it, and lay it over a second player state, so that the roster
 * written from stays available for comparison. Comparing whole texts catches differences in fields
 * that no single check names. Some reads also depend on data outside the text, namely the player's
 * own number and the hero catalogue in force.
 */
#include <functional>
#include <string>

#include "HeroTestSupport.h"
#include "codec/Json.h"
#include "combat/SkillData.h"
#include "player/UserCharacterData.h"

class RosterSaveTest : public PlayerStateTest {
protected:
    // A second, fresh player state whose roster the text is laid over.
    UserCharacterData& Reload(const std::string& text, int ownerNo = 0) {
        // Each call destroys the state made by the one before, so a reference returned earlier is
        // dead from here on. Finish reading one result before asking for the next.
        other_ = std::make_unique<UserData>();
        // The owner's number must be in place before the text is read, because reading treats the
        // player's own roster differently from that of another player.
        other_->userSaveData.no = ownerNo;
        EXPECT_TRUE(other_->userCharacterData.SetData(other_.get(), text));
        return other_->userCharacterData;
    }
    void TearDown() override {
        // The second state is released while the base fixture is still standing, since the base's
        // own clean-up comes after it.
        other_.reset();
        PlayerStateTest::TearDown();
    }
    std::unique_ptr<UserData> other_;
};

TEST_F(RosterSaveTest, WritesEveryHeroAsItsSeventeenMembersWithoutSpaces) {
    const std::string text = roster->ToJson();
    const std::string marksman =
        R"({"unitID":"Marksman","purchased":true,"grade":1,"reinforceLevel":0,"levelPower":1,"level":1,)"
        R"("allPosition":"F","stagePosition":"None","pvpPosition":"None",)"
        R"("characterItemList":[null,null,null,null,null,null,null,null,null,null],)"
        R"("skillDataList":[{"skillID":"MagicArrow","level":1},{"skillID":"MultiShot","level":1},)"
        R"({"skillID":"AttackSpeedBuff","level":1},{"skillID":"RapidShot","level":1},{"skillID":"ArrowRain","level":1}],)"
        R"("activeSlotIndex":0,"characterItemList2":[null,null,null,null,null,null,null,null,null,null],)"
        R"("statLevel":[0,0,0,0,0,0,0,0,0,0,0,0,0,0],"priceGrade":0,"islandPosition":"None","beforePurchased":false})";
    // The two extra characters are the opening bracket and the comma after the first hero, so this
    // also pins Marksman as the first entry with more heroes behind it.
    EXPECT_EQ(text.substr(0, marksman.size() + 2), "[" + marksman + ",");
    EXPECT_EQ(text.back(), ']');
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(roster->ToJson(), text);  // two writes give the same text
    UserCharacterData empty;
    EXPECT_EQ(empty.ToJson(), "[]");
}

TEST_F(RosterSaveTest, ReadingBackRestoresEverySavedField) {
    // The values differ from the defaults, so a field that is lost on the way shows up as its
    // default instead of passing by chance. Indexes 0 and 13 are the two ends of the fourteen stat
    // levels.
    UserCharacterInfo& hero = Hero(eUnitID::Lord);
    hero.purchased = true;
    hero.grade = 3;
    hero.level = 57;
    hero.reinforceLevel = 7;
    hero.levelPower = 4;
    hero.stagePosition = eUnitPosition::C;
    hero.pvpPosition = eUnitPosition::I;
    hero.statLevel[0] = 12;
    hero.statLevel[13] = 3;
    hero.SetMaxStat();
    hero.heroSkillList[2]->level = 40;

    ItemInfo::Ptr helmet = ItemData::Instance()->GetItem(eItemID::PlateHat);
    ASSERT_NE(helmet, nullptr);
    helmet->itemLock = true;
    helmet->randomSeed = 1234;
    helmet->randomSeed2 = 77;
    helmet->reinforceLevel = 5;
    helmet->lootWhere = eLootWhere::WorldMapDungeon;  // not part of the save form
    hero.EquipItem(helmet);
    // Switching sets between the two EquipItem calls puts the helmet in the first set and the ring
    // in the second, so both item lists of the record are exercised.
    hero.SetActiveSlotIndex(1);
    ItemInfo::Ptr ring = ItemData::Instance()->GetItem(eItemID::RingTanker);
    ASSERT_NE(ring, nullptr);
    hero.EquipItem(ring);
    // A read sets beforePurchased from purchased. Without this line the first text would say false
    // for bought heroes and the second true, and the comparison of whole texts at the end would
    // fail.
    for (const auto& h : roster->GetCharacterList()) h->beforePurchased = h->purchased;  // as a load leaves it

    const std::string text = roster->ToJson();
    UserCharacterData& back = Reload(text);
    UserCharacterInfo* loaded = back.GetHero(eUnitID::Lord);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->purchased);
    EXPECT_TRUE(loaded->beforePurchased);
    EXPECT_EQ(loaded->grade, 3);
    EXPECT_EQ(loaded->level, 57);
    EXPECT_EQ(loaded->reinforceLevel, 7);
    EXPECT_EQ(loaded->levelPower, 4);
    EXPECT_EQ(loaded->stagePosition, eUnitPosition::C);
    EXPECT_EQ(loaded->pvpPosition, eUnitPosition::I);
    EXPECT_EQ(loaded->statLevel, hero.statLevel);
    EXPECT_EQ(loaded->priceGrade, 5);
    EXPECT_EQ(loaded->baseStatGrade, hero.baseStatGrade);  // default stats of the bought maximum
    EXPECT_EQ(loaded->heroSkillList[2]->level, 40);
    EXPECT_EQ(loaded->activeSlotIndex, 1);

    // The helmet is looked up in the first set's list directly, because GetItem answers for the
    // worn set, which is now the second.
    const ItemInfo::Ptr& h = loaded->liveItemList[static_cast<int>(eEquipSlotType::Helmet)];
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->itemID, eItemID::PlateHat);
    EXPECT_TRUE(h->itemLock);
    EXPECT_EQ(h->randomSeed, 1234);
    EXPECT_EQ(h->randomSeed2, 77);
    EXPECT_EQ(h->reinforceLevel, 5);
    // The loot place set above was WorldMapDungeon; it comes back as All, which shows that it did
    // not travel through the text.
    EXPECT_EQ(h->lootWhere, eLootWhere::All);
    EXPECT_TRUE(h->equipped);
    // The link from the item to its wearer must point to the newly loaded hero, not to the one the
    // text was written from.
    EXPECT_EQ(h->equippedCharacter, loaded);
    EXPECT_EQ(loaded->GetItem(eEquipSlotType::Ring1)->itemID, eItemID::RingTanker);  // set 2 is worn

    // Writing the loaded roster must give the same text again, which covers the saved fields of
    // every hero beyond those checked one by one.
    EXPECT_EQ(back.ToJson(), text);
}

namespace {

// The roster's text written member by member with nothing kept from an earlier write (after ToJson has
// filled each hero's save fields).
std::string RosterWrittenAfresh(const UserCharacterData& roster) {
    std::string text = "[";
    for (size_t i = 0; i < roster.characterList.size(); ++i) {
        if (i > 0) text += ",";
        // The cast picks the saved base part of the hero, so the live members of the derived type
        // stay out of the text. Those live values reach the base part only during ToJson, so
        // calling this function first would compare against old values.
        text += codec::ToJsonText(static_cast<const UserCharacterInfoClass&>(*roster.characterList[i]));
    }
    return text + "]";
}

}  // namespace

// Each hero's text is kept between saves while its record is the same: every save still follows every
// change to a hero, to an item it wears (changed in place) and to the roster's order, also back again.
TEST_F(RosterSaveTest, EachWriteFollowsEveryChangeToAHero) {
    UserCharacterInfo& lord = Hero(eUnitID::Lord);
    ItemInfo::Ptr helmet = ItemData::Instance()->GetItem(eItemID::PlateHat);
    ASSERT_NE(helmet, nullptr);
    // This copies only the saved base part of the hero. The skill level and the helmet's values
    // live in other objects that the steps change in place, so they are remembered separately.
    const UserCharacterInfoClass original = lord;  // its saved fields
    const int skillLevel = lord.heroSkillList[1]->level;
    const auto helmetSeed = helmet->randomSeed;
    const auto helmetLevel = helmet->reinforceLevel;
    const std::string before = roster->ToJson();
    // One change and the evidence for it. A null shows means that no fixed piece of text is looked
    // for and only the general comparisons apply. The steps build on each other: the helmet must
    // be put on before changing it in place can alter the roster's text, so their order matters.
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* shows;  // a piece of the new text
    } steps[] = {
        {"level", [&] { lord.level = 57; }, R"("level":57)"},
        {"grade", [&] { lord.grade = 4; }, R"("grade":4)"},
        {"reinforce level", [&] { lord.reinforceLevel = 9; }, R"("reinforceLevel":9)"},
        {"level power", [&] { lord.levelPower = 3; }, R"("levelPower":3)"},
        {"bought", [&] { lord.purchased = true; }, R"("unitID":"Lord","purchased":true)"},
        {"a formation cell", [&] { lord.pvpPosition = eUnitPosition::I; }, R"("pvpPosition":"I")"},
        {"the island cell", [&] { lord.islandPosition = eUnitPosition::A; }, R"("islandPosition":"A")"},
        {"a stat level", [&] { lord.statLevel[13] = 6; }, R"(0,0,6],"priceGrade")"},
        {"a skill's level", [&] { lord.heroSkillList[1]->level = 40; }, R"("level":40})"},
        {"an item put on", [&] { lord.EquipItem(helmet); }, R"({"i1":{"a":[)"},
        {"the worn item reinforced in place", [&] { helmet->reinforceLevel = 5; }, nullptr},
        {"the worn item's seed in place", [&] { helmet->randomSeed = 1234; }, "1234"},
        {"the other set worn", [&] { lord.SetActiveSlotIndex(1); }, R"("activeSlotIndex":1)"},
        {"nothing", [] {}, nullptr},
        {"two heroes swap places", [&] { std::swap(roster->characterList[0], roster->characterList[1]); }, nullptr},
    };
    std::string last = before;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const std::string text = roster->ToJson();
        // The fresh text is written after ToJson has filled the save fields. A kept piece that
        // missed a change would differ from it here.
        EXPECT_EQ(text, RosterWrittenAfresh(*roster));
        // Every step except "nothing" must alter the text. This guards the comparison above, which
        // would also hold if a change never reached the record at all. The name of that step is
        // compared as text, so renaming it in the table breaks this check.
        EXPECT_EQ(text == last, std::string(step.what) == "nothing");
        if (step.shows) {
            EXPECT_NE(text.find(step.shows), std::string::npos);
        }
        // Each step is measured against the one before it, not against the starting text.
        last = text;
    }
    // Everything undone: the first text again.
    std::swap(roster->characterList[0], roster->characterList[1]);
    // The slot is emptied directly in the live list. The helmet's own values are put back too,
    // although the roster no longer refers to it.
    lord.liveItemList[static_cast<int>(eEquipSlotType::Helmet)] = nullptr;
    helmet->randomSeed = helmetSeed;
    helmet->reinforceLevel = helmetLevel;
    lord.heroSkillList[1]->level = skillLevel;
    // These five fields share one type, so a single list of member pointers can restore them. The
    // fields below have other types and are assigned one by one.
    for (auto m : {&UserCharacterInfoClass::level, &UserCharacterInfoClass::grade, &UserCharacterInfoClass::reinforceLevel,
                   &UserCharacterInfoClass::levelPower, &UserCharacterInfoClass::activeSlotIndex})
        lord.*m = original.*m;
    lord.purchased = original.purchased;
    lord.pvpPosition = original.pvpPosition;
    lord.islandPosition = original.islandPosition;
    lord.statLevel = original.statLevel;
    // Returning to the exact first text shows that a hero's kept piece is also replaced when its
    // record goes back to earlier values.
    EXPECT_EQ(roster->ToJson(), before);
}

TEST_F(RosterSaveTest, ASaveWithoutCommonFormationGetsTheDefaultTeam) {
    std::string text = roster->ToJson();
    // Each pass blanks the first match of one cell, and together they take the whole default team
    // out of the common formation. Every cell must occur in the text, because replacing at a
    // position that was not found throws.
    for (const char* cell : {R"("allPosition":"B")", R"("allPosition":"D")", R"("allPosition":"E")", R"("allPosition":"F")"})
        text.replace(text.find(cell), std::string(cell).size(), R"("allPosition":"None")");
    UserCharacterData& back = Reload(text);
    EXPECT_EQ(back.GetHero(eUnitID::GrandKnight)->allPosition, eUnitPosition::B);
    EXPECT_EQ(back.GetHero(eUnitID::Necromancer)->allPosition, eUnitPosition::D);
    EXPECT_EQ(back.GetHero(eUnitID::Windlasher)->allPosition, eUnitPosition::E);
    EXPECT_EQ(back.GetHero(eUnitID::Marksman)->allPosition, eUnitPosition::F);
    // List 0 is the common formation: exactly the four default heroes stand in it, with nobody
    // added besides.
    EXPECT_EQ(back.GetAllocatedCharacterList(0).size(), 4u);

    // A roster text without any hero leaves no formation to read either, and the default team must
    // still be there.
    UserCharacterData& fromEmptyArray = Reload("[]");
    EXPECT_EQ(fromEmptyArray.GetHero(eUnitID::GrandKnight)->allPosition, eUnitPosition::B);
}

TEST_F(RosterSaveTest, AnIslandHeroInAnotherFormationClearsTheIslandTeamOfTheOwnRosterOnly) {
    Hero(eUnitID::GrandKnight).islandPosition = eUnitPosition::A;  // also in cell B of the common team
    Hero(eUnitID::Lord).islandPosition = eUnitPosition::C;
    const std::string text = roster->ToJson();

    // This makes 42 the number of the player in the game. The same text is then read once for
    // owner 42, where the island team is cleared because GrandKnight also stands in the common
    // team, and once for owner 7, where both island heroes stay.
    data->userSaveData.no = 42;
    UserCharacterData& mine = Reload(text, 42);
    EXPECT_TRUE(mine.GetAllocatedCharacterList(3).empty());

    UserCharacterData& theirs = Reload(text, 7);
    EXPECT_EQ(theirs.GetAllocatedCharacterList(3).size(), 2u);
}

TEST_F(RosterSaveTest, PriceGradeZeroKeepsTheCatalogueOneAndUnknownHeroesAreSkipped) {
    Start(99, false);  // the other edition writes Redmage too
    Hero(eUnitID::Bowrider).priceGrade = 0;
    const std::string text = roster->ToJson();
    // The edition is switched back before reading, so the text now names a hero that this
    // catalogue lacks. Reading must succeed and pass over that entry.
    Start(99, true);
    UserCharacterData& back = Reload(text);
    // The text says 0 for this hero, and the grade 2 found here is the catalogue's own.
    EXPECT_EQ(back.GetHero(eUnitID::Bowrider)->priceGrade, 2);
    EXPECT_EQ(back.GetHero(eUnitID::Redmage), nullptr);
    EXPECT_EQ(back.GetCharacterList().size(), 70u);
}

TEST_F(RosterSaveTest, AnUnknownItemStaysInItsSlotAndIsWrittenBack) {
    std::string text = roster->ToJson();
    const std::string empty = R"("characterItemList":[null,)";
    const std::string unknown = R"("characterItemList":[{"i1":{"a":[9999,0,0,1,0,0,0,0,0,0,0],"b":[0,0,0,0,0,0,0]}},)";
    // Only the first match is replaced, so the item lands in the first slot of the first hero,
    // which the later checks read as the weapon of the front hero.
    text.replace(text.find(empty), empty.size(), unknown);
    UserCharacterData& back = Reload(text);
    const std::string again = back.ToJson();
    // The complete entry must reappear, not just its number 9999, so nothing of the item is lost
    // by a load and save even though the weapon slot reads as empty.
    EXPECT_NE(again.find(unknown), std::string::npos);
    EXPECT_EQ(back.GetCharacterList().front()->GetItem(eEquipSlotType::Weapon), nullptr);

    // A known item in a quality grade that does not exist is kept the same way, never used.
    const std::string badGrade = R"("characterItemList":[{"i1":{"a":[)" + std::to_string(static_cast<int>(eItemID::Bow)) +
                                 R"(,9,0,1,0,0,0,0,0,0,0],"b":[0,0,0,0,0,0,0]}},)";
    // The text still holds the first edit, because Reload does not change it, so the unknown item
    // is what gets swapped for a Bow of grade 9.
    text.replace(text.find(unknown), unknown.size(), badGrade);
    UserCharacterData& again2 = Reload(text);
    EXPECT_EQ(again2.GetCharacterList().front()->GetItem(eEquipSlotType::Weapon), nullptr);
    EXPECT_NE(again2.ToJson().find(badGrade), std::string::npos);
}

TEST_F(RosterSaveTest, MalformedRostersAreLoadErrorsThatChangeNothing) {
    const std::string good = roster->ToJson();
    // Each pair spoils one value: two positions given as the numbers 42 and -1, two stat levels
    // where fourteen belong, one item where ten belong, and a word in place of a number.
    const std::pair<std::string, std::string> edits[] = {
        {R"("allPosition":"F")", R"("allPosition":42)"},
        {R"("stagePosition":"None")", R"("stagePosition":-1)"},
        {R"("statLevel":[0,0,0,0,0,0,0,0,0,0,0,0,0,0])", R"("statLevel":[0,0])"},
        {R"("characterItemList":[null,null,null,null,null,null,null,null,null,null])", R"("characterItemList":[null])"},
        {R"("grade":1)", R"("grade":"high")"},
    };
    for (const auto& [from, to] : edits) {
        // Each edit starts from the good text again, so a refusal is due to that one edit alone.
        std::string bad = good;
        bad.replace(bad.find(from), from.size(), to);
        UserData other;
        std::string error;
        EXPECT_FALSE(other.userCharacterData.SetData(&other, bad, &error)) << to;
        EXPECT_FALSE(error.empty());
        // A new player state writes the same text as the fixture's roster, so equality with it
        // shows that no part of the refused text was applied.
        EXPECT_EQ(other.userCharacterData.ToJson(), good) << to;  // untouched
    }
    UserData other;
    // One text is an object where a list belongs, the other is cut off in the middle; both must be
    // refused.
    EXPECT_FALSE(other.userCharacterData.SetData(&other, R"({"unitID":"Lord"})"));
    EXPECT_FALSE(other.userCharacterData.SetData(&other, "[{"));
    EXPECT_TRUE(other.userCharacterData.SetData(&other, ""));
    EXPECT_EQ(other.userCharacterData.ToJson(), good);
}
