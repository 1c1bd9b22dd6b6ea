/*
 * Builds the hero roster from a fixed table and then answers questions about it: which heroes are
 * bought, where they stand in the four formations and in what order to show them. The owner
 * constructor turns catalogue rows into shared hero records, gives them skills and base stats and
 * sorts them by price grade. After that the list methods hand out raw pointers to those same
 * records, filtered by formation cell or purchase and ranked by the position values of
 * UserCharacterInfo. SetData overlays saved values on records that construction already made, so
 * it needs a filled roster, while ToJson writes the records out in roster order.
 */
#include "player/UserCharacterData.h"

#include <algorithm>
#include <set>

#include "codec/Json.h"
#include "codec/JsonKept.h"
#include "combat/SkillData.h"
#include "player/DataManager.h"
#include "player/UserData.h"

namespace {

// ---- the hero catalogue, in construction order

enum class eEdition { All, NotCurrent };  // rows left out of the current edition

// One hero as it stands before a save is laid over it. The job is not stored here: it is looked up
// from unitID when the skills and stats are set.
struct CatalogueRow {
    eUnitID unitID;
    // Chooses the row of the job's grade table and the place in the roster; 0 and 1 share the
    // first grade row but still sort apart.
    int priceGrade;
    bool purchased;
    eUnitPosition position;  // the default team's cell of a bought row
    eEdition edition;
};

constexpr eUnitPosition kNoCell = eUnitPosition::None;

// Row order matters among heroes of equal price grade, because the constructor's sort is stable:
// Marksman, the first row with grade 0, ends up at the head of the roster, and GrandKnight follows
// after the last grade 0 hero. The cells of the four bought rows are repeated in SetData's
// fallback team, so a change to one belongs in the other too.
constexpr CatalogueRow kCatalogue[] = {
    {eUnitID::GrandKnight, 1, true, eUnitPosition::B, eEdition::All},
    {eUnitID::Necromancer, 1, true, eUnitPosition::D, eEdition::All},
    {eUnitID::Windlasher, 1, true, eUnitPosition::E, eEdition::All},
    {eUnitID::Marksman, 0, true, eUnitPosition::F, eEdition::All},
    {eUnitID::Master, 0, false, kNoCell, eEdition::All},
    {eUnitID::Whitemage, 0, false, kNoCell, eEdition::All},
    {eUnitID::Druid, 0, false, kNoCell, eEdition::All},
    {eUnitID::Lord, 0, false, kNoCell, eEdition::All},
    {eUnitID::Champion, 0, false, kNoCell, eEdition::All},
    {eUnitID::Bowrider, 2, false, kNoCell, eEdition::All},
    {eUnitID::Hknight, 3, false, kNoCell, eEdition::All},
    {eUnitID::Spearmanx, 0, false, kNoCell, eEdition::All},
    {eUnitID::Archmagef, 0, false, kNoCell, eEdition::All},
    {eUnitID::NightBlade, 4, false, kNoCell, eEdition::All},
    {eUnitID::Enchantress, 3, false, kNoCell, eEdition::All},
    {eUnitID::Redmage, 0, false, kNoCell, eEdition::NotCurrent},
    {eUnitID::OrcAssassin, 0, false, kNoCell, eEdition::All},
    {eUnitID::Shaman, 0, false, kNoCell, eEdition::All},
    {eUnitID::Whitecleric, 0, false, kNoCell, eEdition::All},
    {eUnitID::Masterofdarkness, 5, false, kNoCell, eEdition::All},
    {eUnitID::Ranger, 2, false, kNoCell, eEdition::All},
    {eUnitID::Elfranger, 2, false, kNoCell, eEdition::All},
    {eUnitID::Horseman, 2, false, kNoCell, eEdition::All},
    {eUnitID::Fencer, 0, false, kNoCell, eEdition::All},
    {eUnitID::Masterbowman, 2, false, kNoCell, eEdition::All},
    {eUnitID::Heavycamelrider, 3, false, kNoCell, eEdition::All},
    {eUnitID::Scribe, 3, false, kNoCell, eEdition::All},
    {eUnitID::Seeress, 2, false, kNoCell, eEdition::All},
    {eUnitID::Hunteress, 4, false, kNoCell, eEdition::All},
    {eUnitID::Greatmagef, 2, false, kNoCell, eEdition::NotCurrent},
    {eUnitID::Sentry, 5, false, kNoCell, eEdition::All},
    {eUnitID::Shyde, 2, false, kNoCell, eEdition::All},
    {eUnitID::Blackknight, 4, false, kNoCell, eEdition::All},
    {eUnitID::Goldenwarrior, 3, false, kNoCell, eEdition::All},
    {eUnitID::Fanatic, 3, false, kNoCell, eEdition::All},
    {eUnitID::Fireslicer1, 3, false, kNoCell, eEdition::All},
    {eUnitID::Xslayer, 5, false, kNoCell, eEdition::All},
    {eUnitID::Slicer, 2, false, kNoCell, eEdition::All},
    {eUnitID::Mountedbowman, 3, false, kNoCell, eEdition::All},
    {eUnitID::Strongbowbow, 2, false, kNoCell, eEdition::All},
    {eUnitID::Darkwizard, 4, false, kNoCell, eEdition::All},
    {eUnitID::Prophetess, 4, false, kNoCell, eEdition::NotCurrent},
    {eUnitID::Enlightenedarchmage, 2, false, kNoCell, eEdition::All},
    {eUnitID::Msorcerer, 4, false, kNoCell, eEdition::All},
    {eUnitID::Tempestmage, 0, false, kNoCell, eEdition::All},
    {eUnitID::Menchantress, 2, false, kNoCell, eEdition::NotCurrent},
    {eUnitID::Xadept, 2, false, kNoCell, eEdition::All},
    {eUnitID::Celestial, 5, false, kNoCell, eEdition::All},
    {eUnitID::Rogueknightfemale, 3, false, kNoCell, eEdition::All},
    {eUnitID::Blizzard, 4, false, kNoCell, eEdition::All},
    {eUnitID::Acolyte, 3, false, kNoCell, eEdition::All},
    {eUnitID::Cotinga, 3, false, kNoCell, eEdition::All},
    {eUnitID::Assassinbow, 4, false, kNoCell, eEdition::All},
    {eUnitID::Icefairy, 5, false, kNoCell, eEdition::All},
    {eUnitID::Woodlandenchanter, 4, false, kNoCell, eEdition::All},
    {eUnitID::Efraim, 4, false, kNoCell, eEdition::All},
    {eUnitID::Adeptn, 3, false, kNoCell, eEdition::All},
    {eUnitID::Elvengs, 3, false, kNoCell, eEdition::All},
    {eUnitID::Archnecromancer, 5, false, kNoCell, eEdition::All},
    {eUnitID::Elvishbladedancer, 5, false, kNoCell, eEdition::All},
    {eUnitID::Mysticdeadshot, 5, false, kNoCell, eEdition::All},
    {eUnitID::Zealot, 0, false, kNoCell, eEdition::All},
    {eUnitID::Vanquisher, 3, false, kNoCell, eEdition::All},
    {eUnitID::Wisp, 3, false, kNoCell, eEdition::All},
    {eUnitID::Humanqueen, 4, false, kNoCell, eEdition::All},
    {eUnitID::Grandknightx, 5, false, kNoCell, eEdition::All},
    {eUnitID::Melime, 5, false, kNoCell, eEdition::All},
    {eUnitID::Sylpharcher, 5, false, kNoCell, eEdition::All},
    {eUnitID::Chaosrider, 5, false, kNoCell, eEdition::All},
    {eUnitID::Gryphonbow, 5, false, kNoCell, eEdition::All},
    {eUnitID::Elynia, 5, false, kNoCell, eEdition::All},
    {eUnitID::Highelvesfaerie, 5, false, kNoCell, eEdition::All},
    {eUnitID::Commanderx, 5, false, kNoCell, eEdition::All},
    {eUnitID::Bloodswordsman, 5, false, kNoCell, eEdition::All},
};

// ---- stat grades: per job and price-grade column (0-1, 2, 3, 4, 5), the grades of Attack, Stamina,
// Defence, MagicDefence, Critical, Haste, Cooltime and Tough

using GradeRow = std::array<int, 8>;
using JobGrades = std::array<GradeRow, 5>;

// Rows follow the price grade and columns follow kGradeStats. The third row, for price grade 3,
// starts with 2 and 5, which gives an Attack of 15 * 2 / 5 = 6 and the full Stamina of 50 * 5 / 5
// = 50.
constexpr JobGrades kWarriorTanker = {{{1, 5, 5, 2, 1, 1, 1, 5},
                                       {2, 5, 5, 3, 1, 1, 2, 5},
                                       {2, 5, 5, 4, 2, 1, 2, 5},
                                       {3, 5, 5, 4, 2, 2, 3, 5},
                                       {4, 5, 5, 5, 3, 3, 4, 5}}};
constexpr JobGrades kKnight = {{{3, 3, 4, 1, 5, 1, 1, 1},
                                {3, 4, 4, 2, 5, 1, 2, 2},
                                {4, 4, 4, 3, 5, 2, 3, 4},
                                {5, 4, 4, 4, 5, 3, 3, 4},
                                {5, 4, 5, 4, 5, 3, 4, 5}}};
constexpr JobGrades kWarriorDelaer = {{{3, 3, 3, 2, 5, 1, 1, 1},
                                       {3, 3, 4, 3, 5, 2, 2, 2},
                                       {4, 3, 4, 4, 5, 3, 2, 2},
                                       {5, 4, 4, 4, 5, 3, 2, 3},
                                       {5, 5, 5, 4, 5, 4, 3, 3}}};
constexpr JobGrades kAssassin = {{{4, 2, 1, 1, 5, 1, 1, 1},
                                  {4, 3, 2, 2, 5, 2, 2, 2},
                                  {5, 4, 3, 3, 5, 3, 2, 2},
                                  {5, 4, 4, 3, 5, 3, 3, 2},
                                  {5, 5, 4, 4, 5, 4, 3, 2}}};
// Two jobs share these grades, so a Buffer and a Healer of equal price grade differ in their
// skills but not in their base stats.
constexpr JobGrades kBufferHealer = {{{3, 2, 2, 4, 1, 1, 5, 1},
                                      {3, 2, 3, 5, 2, 1, 5, 1},
                                      {4, 3, 3, 5, 2, 2, 5, 2},
                                      {5, 4, 3, 5, 3, 3, 5, 2},
                                      {5, 4, 5, 5, 3, 3, 5, 3}}};
constexpr JobGrades kMage = {{{5, 1, 1, 4, 1, 1, 5, 1},
                              {5, 2, 2, 4, 2, 1, 5, 1},
                              {5, 2, 3, 4, 3, 2, 5, 2},
                              {5, 3, 3, 5, 3, 3, 5, 2},
                              {5, 4, 4, 5, 5, 3, 5, 2}}};
constexpr JobGrades kDarkMage = {{{4, 1, 1, 5, 1, 1, 5, 1},
                                  {4, 2, 2, 5, 2, 1, 5, 1},
                                  {5, 3, 2, 5, 3, 2, 5, 1},
                                  {5, 3, 3, 5, 4, 3, 5, 2},
                                  {5, 4, 3, 5, 5, 4, 5, 4}}};
constexpr JobGrades kRange = {{{4, 2, 1, 1, 1, 5, 1, 1},
                               {4, 3, 2, 2, 2, 5, 1, 1},
                               {5, 3, 3, 2, 3, 5, 2, 2},
                               {5, 4, 3, 3, 4, 5, 2, 2},
                               {5, 4, 4, 3, 5, 5, 3, 3}}};

// The stats the eight grade columns stand for.
constexpr eStatType kGradeStats[8] = {eStatType::Attack,   eStatType::Stamina, eStatType::Defence,
                                      eStatType::MagicDefence, eStatType::Critical, eStatType::Haste,
                                      eStatType::Cooltime, eStatType::Tough};

// The reference points at a table with static storage, so it stays valid for the whole run. A job
// without a case of its own gets the kWarriorDelaer grades, and SkillsOf has a matching default,
// so such a hero still has both stats and skills.
const JobGrades& GradesOf(eUnitJob job) {
    switch (job) {
        case eUnitJob::WarriorTanker: return kWarriorTanker;
        case eUnitJob::Knight: return kKnight;
        case eUnitJob::Assassin: return kAssassin;
        case eUnitJob::Buffer:
        case eUnitJob::Healer: return kBufferHealer;
        case eUnitJob::Mage: return kMage;
        case eUnitJob::DarkMage: return kDarkMage;
        case eUnitJob::Range: return kRange;
        default: return kWarriorDelaer;
    }
}

// ---- skill sets per job, in slot order

using SkillSet = std::array<eSkillID, 5>;

// The place in the returned array becomes the skill's slot number and also decides when it opens:
// the first three go into the short list, the fourth joins at grade 3 and the fifth at grade 5, as
// UserCharacterInfo::GetSkillList picks them. Reordering a set therefore changes what low-grade
// heroes can use.
SkillSet SkillsOf(eUnitJob job) {
    using S = eSkillID;
    switch (job) {
        case eUnitJob::WarriorTanker: return {S::Blow, S::ShieldHit, S::Gigantic, S::ThundClap, S::SpikyAura};
        case eUnitJob::Knight:
            return {S::HeroSmash, S::GroundRockHit, S::ShoutOfBattleField, S::FireHorse, S::EarthQuake};
        case eUnitJob::Assassin: return {S::LastHit, S::HPSteel, S::Slaughter, S::BoomInstall, S::PoisonCloud};
        case eUnitJob::Buffer: return {S::Sleep, S::Clean, S::WaterHorse, S::BloodLust, S::DotHeal};
        case eUnitJob::Mage:
            return {S::IceExplosion, S::ElectricExplosion, S::BigFireBall, S::LightningBolt, S::Meteo};
        case eUnitJob::Healer: return {S::MinorHeal, S::HolyDefense, S::LightExplosion, S::Blessing, S::GodShield};
        case eUnitJob::DarkMage:
            return {S::DarknessArrow, S::Blind, S::DeathExplosion, S::BlackHole, S::SkullMissile};
        case eUnitJob::Range: return {S::MagicArrow, S::MultiShot, S::AttackSpeedBuff, S::RapidShot, S::ArrowRain};
        default: return {S::RageOfBlood, S::SunderArmor, S::Extermination, S::CryOfFear, S::EarthQuake};
    }
}

// Takes the list by value so that callers can move theirs in and get it back without copying the
// pointers.
template <class Key>
std::vector<UserCharacterInfo*> SortedBy(std::vector<UserCharacterInfo*> list, Key key) {
    // Stability is what orders heroes with equal keys: many share a rank such as 99, and they keep
    // the roster order they came in with.
    std::stable_sort(list.begin(), list.end(),
                     [&](const UserCharacterInfo* a, const UserCharacterInfo* b) { return key(a) < key(b); });
    return list;
}

bool Placed(eUnitPosition p) { return p != eUnitPosition::None; }

}  // namespace

// The owner is kept as a plain pointer, here and in the heroes, so it has to outlive the roster.
UserCharacterData::UserCharacterData(UserData* owner) : userData(owner) {
    // baseStat is static and is filled here rather than at its definition. SetDefaultStat reads
    // it, so a call made before any roster with an owner was built would work out the four
    // whole-number stats as 0.
    baseStat.fill(0.0f);
    baseStat[static_cast<int>(eStatType::Attack)] = 15.0f;
    baseStat[static_cast<int>(eStatType::Stamina)] = 50.0f;
    baseStat[static_cast<int>(eStatType::Defence)] = 10.0f;
    baseStat[static_cast<int>(eStatType::MagicDefence)] = 10.0f;

    const bool currentEdition = DataManager::IsAnewVersion();
    for (const CatalogueRow& row : kCatalogue) {
        // A skipped row leaves no record at all, so GetHero returns null for it and SetData passes
        // over its saved record.
        if (currentEdition && row.edition == eEdition::NotCurrent) continue;
        auto hero = std::make_shared<UserCharacterInfo>(userData);
        // unitID has to be set before SetSkill, which asks for the job: GetJob looks it up once
        // from unitID and then keeps the answer. priceGrade likewise has to be in place before
        // SetDefaultStat picks the grade row.
        hero->unitID = row.unitID;
        hero->purchased = row.purchased;
        hero->priceGrade = row.priceGrade;
        // Only the main formation gets a starting cell from the table; this loop sets no stage,
        // pvp or island cell.
        hero->allPosition = row.position;
        SetSkill(*hero);
        SetDefaultStat(*hero);
        characterList.push_back(std::move(hero));
    }
    // Sorting happens after all rows are in, and later methods that do not sort rely on this
    // order, among them GetCharacterList and the part of GetAllCharacterList with heroes not yet
    // bought.
    std::stable_sort(characterList.begin(), characterList.end(),
                     [](const UserCharacterInfo::Ptr& a, const UserCharacterInfo::Ptr& b) {
                         return a->priceGrade < b->priceGrade;
                     });
}

// Rebuilds the grades and the base stats from the job and the current priceGrade, so it has to run
// again whenever priceGrade changes, as SetData does.
void UserCharacterData::SetDefaultStat(UserCharacterInfo& character) {
    // Price grades 2 to 5 map to columns 1 to 4, and anything else, including 0, 1 and values out
    // of range, falls back to column 0. Grade 4 gives column 3, for instance, so the index stays
    // inside the five rows.
    const int column = character.priceGrade >= 2 && character.priceGrade <= 5 ? character.priceGrade - 1 : 0;
    const GradeRow& grades = GradesOf(character.GetJob())[column];
    // Just eight of the fourteen stats have a grade in the tables; the others stay at 0 and so get
    // a base value of 0.
    character.baseStatGrade.fill(0);
    for (int i = 0; i < 8; ++i) character.baseStatGrade[static_cast<int>(kGradeStats[i])] = grades[i];
    character.SetDefaultStat(baseStat);
}

// Appends to the three skill lists without clearing them, so it is meant to run once per hero; a
// second call would leave ten skills in heroSkillList.
void UserCharacterData::SetSkill(UserCharacterInfo& character) {
    const SkillSet skills = SkillsOf(character.GetJob());
    // A new hero's skills start where the hero reset puts them (level 1, a passive skill 0): at level 0
    // they would deal and heal nothing until the player paid for a level.
    for (int i = 0; i < 5; ++i) {
        // The skill keeps a plain pointer back to its hero. The hero is held by a shared pointer,
        // so its address does not change when the roster is sorted.
        auto skill = std::make_shared<SkillData>(&character, skills[i], i);
        skill->Reset();
        character.heroSkillList.push_back(std::move(skill));
    }
    // The shorter lists share the SkillData objects of heroSkillList, so a level set through one
    // list shows in the others. SetData depends on this and writes levels through heroSkillList
    // alone.
    for (int i = 0; i < 4; ++i) character.skillDataList1.push_back(character.heroSkillList[i]);
    for (int i = 0; i < 3; ++i) character.skillDataList2.push_back(character.heroSkillList[i]);
}

// The vector is the caller's own, but the pointers belong to the roster and are valid as long as
// characterList holds those heroes.
std::vector<UserCharacterInfo*> UserCharacterData::GetCharacterList() const {
    std::vector<UserCharacterInfo*> list;
    list.reserve(characterList.size());
    for (const auto& hero : characterList) list.push_back(hero.get());
    return list;
}

// A linear search that returns the first match, or null when the roster has no such hero; callers
// have to check for that.
UserCharacterInfo* UserCharacterData::GetHero(eUnitID unitID) const {
    for (const auto& hero : characterList)
        if (hero->unitID == unitID) return hero.get();
    return nullptr;
}

// Index 0 is the main formation, 1 stage, 2 pvp and 3 island, and -1 stands for the one saved as
// in use. Having a cell is the whole test; purchased is not looked at.
std::vector<UserCharacterInfo*> UserCharacterData::GetAllocatedCharacterList(int index) const {
    std::vector<UserCharacterInfo*> list;
    // An index outside -1 to 3 switches the filter off and returns the whole roster, ranked as for
    // formation 0.
    const bool anyIndex = index < -1 || index > 3;
    for (const auto& hero : characterList)
        if (anyIndex || Placed(hero->GetUnitPosition(index))) list.push_back(hero.get());
    // Heroes with a cell rank by its number, so the team comes out in cell order.
    return SortedBy(std::move(list), [index](const UserCharacterInfo* h) { return h->GetPositionValue(index); });
}

// Compares addresses, so the hero must be a record of this very roster; another roster's record of
// the same unit is not found, and neither is null.
bool UserCharacterData::IsAllocatedHero(const UserCharacterInfo* hero) const {
    auto contains = [hero](const std::vector<UserCharacterInfo*>& list) {
        return std::find(list.begin(), list.end(), hero) != list.end();
    };
    if (contains(GetAllocatedCharacterList(-1))) return true;
    // An island cell counts only while the owner is taking part in the island; otherwise a hero
    // placed there alone is reported as not allocated.
    return userData && userData->IsParticipantIslandNow() && contains(GetAllocatedCharacterList(3));
}

// Bought heroes come first, ranked by the formation in use, and the rest follow in price-grade
// order.
std::vector<UserCharacterInfo*> UserCharacterData::GetAllCharacterList() const {
    std::vector<UserCharacterInfo*> bought, others;
    for (const auto& hero : characterList) (hero->purchased ? bought : others).push_back(hero.get());
    bought = SortedBy(std::move(bought), [](const UserCharacterInfo* h) { return h->GetPositionValue(-1); });
    bought.insert(bought.end(), others.begin(), others.end());
    return bought;
}

// Filtering keeps the order of the full list, so bought heroes of the job still lead.
std::vector<UserCharacterInfo*> UserCharacterData::GetAllCharacterList(eUnitJob unitJob) const {
    std::vector<UserCharacterInfo*> list = GetAllCharacterList();
    std::erase_if(list, [unitJob](UserCharacterInfo* h) { return h->GetJob() != unitJob; });
    return list;
}

// Lists the bought heroes that may be put into the given formation. The island team and the other
// three formations must not share heroes: for index 3 a hero must be out of those three, and for
// any other index it must be out of the island.
std::vector<UserCharacterInfo*> UserCharacterData::GetPurchasedCharacterList(bool sort, int teamFormationIndex) const {
    std::vector<UserCharacterInfo*> list;
    for (const auto& hero : characterList) {
        if (!hero->purchased) continue;
        // A hero already on the island still passes for index 3, and one in the stage team still
        // passes for index 2, because those three formations may share heroes.
        const bool free = teamFormationIndex == 3
                              ? !Placed(hero->allPosition) && !Placed(hero->stagePosition) && !Placed(hero->pvpPosition)
                              : !Placed(hero->islandPosition);
        if (free) list.push_back(hero.get());
    }
    if (!sort) return list;
    return SortedBy(std::move(list), [](const UserCharacterInfo* h) { return h->GetPositionValue(-1); });
}

// Returns the bought heroes that are in the saved formation or on the island.
std::vector<UserCharacterInfo*> UserCharacterData::GetPurchasedCharacterList() const {
    const int saved = userData ? userData->userSaveData.teamFormatinoIndex : 0;
    std::vector<UserCharacterInfo*> list;
    for (const auto& hero : characterList) {
        if (!hero->purchased) continue;
        // A saved index outside 0 to 2 names no ordinary formation, so every bought hero then
        // counts as in use.
        const bool inUse = saved >= 0 && saved <= 2 ? Placed(hero->GetUnitPosition(saved)) : true;
        if (inUse || Placed(hero->islandPosition)) list.push_back(hero.get());
    }
    // Uses the Ex ranking, whose bands differ from GetPositionValue: with formation 0 in use, an
    // island-only hero gets 999 and one that also has a stage cell gets 9999.
    return SortedBy(std::move(list), [](const UserCharacterInfo* h) { return h->GetPositionValueEx(-1); });
}

std::vector<UserCharacterInfo*> UserCharacterData::GetAllPurchasedCharacterList(bool sort) const {
    std::vector<UserCharacterInfo*> list;
    for (const auto& hero : characterList)
        if (hero->purchased) list.push_back(hero.get());
    if (!sort) return list;
    return SortedBy(std::move(list), [](const UserCharacterInfo* h) { return h->GetPositionValue(-1); });
}

// Sorts by the inventory ranking, which also breaks ties by unit number instead of leaving them to
// roster order.
std::vector<UserCharacterInfo*> UserCharacterData::GetAllPurchasedCharacterListForCharacterInventory(
    bool sort, bool excludeIslandHero) const {
    std::vector<UserCharacterInfo*> list;
    for (const auto& hero : characterList)
        if (hero->purchased && !(excludeIslandHero && Placed(hero->islandPosition))) list.push_back(hero.get());
    if (!sort) return list;
    return SortedBy(std::move(list), [](const UserCharacterInfo* h) { return h->GetPositionValueForCharacterInventory(); });
}

// The unsorted list is enough here because the comparison below settles the whole order; full ties
// stay in price-grade order.
std::vector<UserCharacterInfo*> UserCharacterData::GetPurchasedCharacterListOrderByGrade(int teamFormationIndex) const {
    std::vector<UserCharacterInfo*> list = GetAllPurchasedCharacterList(false);
    std::stable_sort(list.begin(), list.end(), [teamFormationIndex](const UserCharacterInfo* a, const UserCharacterInfo* b) {
        const int pa = a->GetPositionValue(teamFormationIndex), pb = b->GetPositionValue(teamFormationIndex);
        // Position decides first, so a grade 1 hero in cell 2 comes before a grade 5 hero without
        // a cell, whose rank is 99. Among heroes of equal rank the higher grade wins, then the
        // higher reinforceLevel.
        if (pa != pb) return pa < pb;
        if (a->grade != b->grade) return a->grade > b->grade;
        return a->reinforceLevel > b->reinforceLevel;
    });
    return list;
}

// Adds up the team's percentages as a fraction: two heroes with 5 and 3 give 0.08. An empty team
// gives 0.
float UserCharacterData::GetItemSpecialAbilityRate(eItemSpecialAbility ability, int formationIndex) const {
    float sum = 0.0f;
    for (const UserCharacterInfo* hero : GetAllocatedCharacterList(formationIndex))
        sum += static_cast<float>(hero->GetItemSpecialAbilityPercentage(ability)) * 0.01f;
    return sum;
}

// The loop runs over a fresh list, so clearing cells does not disturb it. The other formations are
// left alone.
void UserCharacterData::ResetIslandPosition() {
    for (UserCharacterInfo* hero : GetAllocatedCharacterList(3)) hero->islandPosition = eUnitPosition::None;
}

// ---- save part

std::string UserCharacterData::ToJson() {
    // Each hero's text is kept from the save before while its record packs the same: every save writes
    // the whole list, and few heroes change between two saves.
    thread_local std::vector<codec::KeptJsonText> kept;
    // The cache is shared by all rosters saved on this thread and is matched by roster position.
    // It only grows, so a shorter roster leaves the later entries unused.
    if (kept.size() < characterList.size()) kept.resize(characterList.size());
    std::string text = "[";
    for (size_t i = 0; i < characterList.size(); ++i) {
        UserCharacterInfo& hero = *characterList[i];
        // Has to come before Append, so that the saved record is up to date when it is compared
        // and written.
        hero.PrepareSaveData();
        // The cast narrows the hero to its record part, which is the type SetData reads back.
        kept[i].Append(text, static_cast<const UserCharacterInfoClass&>(hero));
        if (i + 1 < characterList.size()) text += ",";
    }
    text += "]";
    return text;
}

namespace {

// Ten values pass, 0 to 9: the nine cells and None. They all lie below 99, the lowest rank for a
// hero without a cell, so cells sort first.
bool ValidCell(eUnitPosition p) { return static_cast<int>(p) >= 0 && static_cast<int>(p) <= 9; }

// The shape a saved hero must have before any of it is used: formation cells A..I or none, ten entries
// per equipment set and fourteen stat levels.
bool CheckRecord(const UserCharacterInfoClass& r, size_t index, std::string* error) {
    // Puts the record's index before the reason so that the bad hero can be found in the text; a
    // null error pointer just drops the message.
    auto fail = [&](const std::string& what) {
        if (error) *error = codec::IndexText(index) + "." + what;
        return false;
    };
    for (eUnitPosition p : {r.allPosition, r.stagePosition, r.pvpPosition, r.islandPosition})
        if (!ValidCell(p)) return fail("position " + std::to_string(static_cast<int>(p)) + " is not a cell");
    // Both equipment sets and the stat levels are indexed by slot later on, so a wrong length is
    // refused here, before the lists replace the hero's own.
    if (r.characterItemList.size() != UserCharacterInfo::EQUIP_SLOT_COUNT)
        return fail("characterItemList: expected 10 entries");
    if (r.characterItemList2.size() != UserCharacterInfo::EQUIP_SLOT_COUNT)
        return fail("characterItemList2: expected 10 entries");
    if (r.statLevel.size() != UserCharacterInfo::STAT_COUNT) return fail("statLevel: expected 14 entries");
    return true;
}

}  // namespace

// Works in two stages: parse and check every record, then write. A bad tenth record therefore
// leaves the first nine heroes untouched as well. If a unit appears twice, the later record
// overwrites the earlier one.
bool UserCharacterData::SetData(UserData* owner, std::string_view data, std::string* error) {
    if (data.empty()) return true;
    std::vector<UserCharacterInfoClass> records;
    if (!codec::FromJsonText(data, records, error)) return false;
    for (size_t i = 0; i < records.size(); ++i)
        if (!CheckRecord(records[i], i, error)) return false;

    // Clears the catalogue's starting team first. Otherwise a starting hero missing from the save
    // would keep its cell next to the saved team.
    for (const auto& hero : characterList) hero->allPosition = eUnitPosition::None;
    for (UserCharacterInfoClass& r : records) {
        UserCharacterInfo* hero = GetHero(r.unitID);
        if (!hero) continue;  // a hero this edition does not have
        hero->purchased = r.purchased;
        hero->grade = r.grade;
        hero->levelPower = r.levelPower;
        hero->allPosition = r.allPosition;
        hero->stagePosition = r.stagePosition;
        hero->pvpPosition = r.pvpPosition;
        hero->islandPosition = r.islandPosition;
        hero->activeSlotIndex = r.activeSlotIndex;
        hero->statLevel = r.statLevel;
        hero->level = r.level;
        hero->reinforceLevel = r.reinforceLevel;
        // A hero that is owned now also counts as bought before, even if the save has that flag
        // unset.
        hero->beforePurchased = r.beforePurchased || r.purchased;
        // A saved 0 keeps the catalogue's price grade and the stats built from it. Any other value
        // replaces it, and the stats must then be rebuilt from the new grade row.
        if (r.priceGrade != 0) {
            hero->priceGrade = r.priceGrade;
            SetDefaultStat(*hero);
        }
        // The lists are moved because r is not read for them again. The two calls after this come
        // once the hero holds the saved lists.
        hero->characterItemList = std::move(r.characterItemList);
        hero->characterItemList2 = std::move(r.characterItemList2);
        hero->TakeSavedItemLists();
        hero->SetEquipmentItemData(false);
        // Matches by skill ID and not by slot, so reordering a job's set does not mix up saved
        // levels; a saved skill the hero no longer has is dropped.
        for (const SkillDataClass& saved : r.skillDataList)
            for (const UserCharacterInfo::SkillPtr& skill : hero->heroSkillList)
                // A saved 0 is what the starting level-0 skills left behind: it keeps the start level.
                if (skill->skillID == saved.skillID && saved.level != 0) skill->level = saved.level;
    }

    const bool anyPlaced = std::any_of(characterList.begin(), characterList.end(),
                                       [](const UserCharacterInfo::Ptr& h) { return Placed(h->allPosition); });
    // With no hero left in the main formation the starting team is put back. GetHero is checked
    // because the roster may lack one of the four.
    if (!anyPlaced) {
        const std::pair<eUnitID, eUnitPosition> team[] = {{eUnitID::GrandKnight, eUnitPosition::B},
                                                          {eUnitID::Necromancer, eUnitPosition::D},
                                                          {eUnitID::Windlasher, eUnitPosition::E},
                                                          {eUnitID::Marksman, eUnitPosition::F}};
        for (const auto& [id, cell] : team)
            if (UserCharacterInfo* hero = GetHero(id)) hero->allPosition = cell;
    }

    // Applies to the logged-in player's own roster alone. It runs after the fallback team is
    // placed, so a starting hero that also has an island cell is caught too.
    if (owner && DataManager::Instance()->GetUserNo() == owner->GetUserNo()) {
        const std::vector<UserCharacterInfo*> island = GetAllocatedCharacterList(3);
        const bool clash = std::any_of(island.begin(), island.end(), [](const UserCharacterInfo* h) {
            return Placed(h->allPosition) || Placed(h->stagePosition) || Placed(h->pvpPosition);
        });
        // One clash clears the whole island team, not just the hero concerned: if one of five
        // island heroes also has a pvp cell, all five lose their island cells.
        if (clash) ResetIslandPosition();
    }
    return true;
}
