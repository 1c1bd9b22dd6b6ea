// The display names of the heroes (and of three ids outside the catalogue), by their Korean keys.
#include <optional>
#include <string>
#include <string_view>

#include "core/Locale.h"
#include "player/UserCharacterInfo.h"

namespace {

// Pairs a unit id with the source text that HeroName hands to Locale::Text. The view owns no
// characters, so a key must point at storage that lives as long as the table, as the string
// literals below do.
struct HeroNameRow {
    eUnitID unitID;
    std::string_view key;  // Korean source text
};
// Each id may appear once: HeroName stops at the first match, so a second row for the same id
// would never be reached. Keys may repeat: Masterbowman and Bloodswordsman share 샤크, and
// Greatmagef and Highlord share 비부스. A name therefore does not identify a hero, and a lookup must
// go from id to key, not back. Row order has no effect on the result.
constexpr HeroNameRow kHeroNames[] = {
    {eUnitID::GrandKnight, Locale::Key("키프트")},
    {eUnitID::Necromancer, Locale::Key("테르스미스")},
    {eUnitID::Windlasher, Locale::Key("살란")},
    {eUnitID::Marksman, Locale::Key("바트")},
    {eUnitID::Master, Locale::Key("토렌크")},
    {eUnitID::Whitemage, Locale::Key("애레인")},
    {eUnitID::Druid, Locale::Key("크리스틴")},
    {eUnitID::Lord, Locale::Key("마르가르")},
    {eUnitID::Champion, Locale::Key("듀란")},
    {eUnitID::Bowrider, Locale::Key("카이")},
    {eUnitID::Hknight, Locale::Key("프렌크")},
    {eUnitID::Spearmanx, Locale::Key("테론")},
    {eUnitID::Archmagef, Locale::Key("이제클")},
    {eUnitID::NightBlade, Locale::Key("제니스")},
    {eUnitID::Enchantress, Locale::Key("로딘비")},
    {eUnitID::Redmage, Locale::Key("위르드")},
    {eUnitID::OrcAssassin, Locale::Key("카딘")},
    {eUnitID::Shaman, Locale::Key("바르톰")},
    {eUnitID::Whitecleric, Locale::Key("케인")},
    {eUnitID::Masterofdarkness, Locale::Key("베디오르")},
    {eUnitID::Ranger, Locale::Key("토니")},
    {eUnitID::Elfranger, Locale::Key("로딘")},
    {eUnitID::Horseman, Locale::Key("지프렌")},
    {eUnitID::Fencer, Locale::Key("칼브")},
    {eUnitID::Masterbowman, Locale::Key("샤크")},
    {eUnitID::Heavycamelrider, Locale::Key("히모")},
    {eUnitID::Scribe, Locale::Key("세이")},
    {eUnitID::Seeress, Locale::Key("세레스")},
    {eUnitID::Hunteress, Locale::Key("아마존")},
    {eUnitID::Greatmagef, Locale::Key("비부스")},
    {eUnitID::Sentry, Locale::Key("글란")},
    {eUnitID::Shyde, Locale::Key("라라")},
    {eUnitID::Blackknight, Locale::Key("가이스")},
    {eUnitID::Goldenwarrior, Locale::Key("브릭")},
    {eUnitID::Fanatic, Locale::Key("프나틱")},
    {eUnitID::Fireslicer1, Locale::Key("로민")},
    {eUnitID::Xslayer, Locale::Key("킹크")},
    {eUnitID::Slicer, Locale::Key("아르빈")},
    {eUnitID::Mountedbowman, Locale::Key("스타인")},
    {eUnitID::Strongbowbow, Locale::Key("브리엘")},
    {eUnitID::Darkwizard, Locale::Key("아도레")},
    {eUnitID::Prophetess, Locale::Key("리스")},
    {eUnitID::Enlightenedarchmage, Locale::Key("에메르")},
    {eUnitID::Msorcerer, Locale::Key("티린")},
    {eUnitID::Tempestmage, Locale::Key("브리카")},
    {eUnitID::Menchantress, Locale::Key("아스니스")},
    {eUnitID::Xadept, Locale::Key("세르")},
    {eUnitID::Celestial, Locale::Key("아르나")},
    {eUnitID::Rogueknightfemale, Locale::Key("리오")},
    {eUnitID::Blizzard, Locale::Key("산드라")},
    {eUnitID::Acolyte, Locale::Key("베스")},
    {eUnitID::Cotinga, Locale::Key("라바니")},
    {eUnitID::Assassinbow, Locale::Key("테오")},
    {eUnitID::Icefairy, Locale::Key("실리")},
    {eUnitID::Woodlandenchanter, Locale::Key("프리아")},
    {eUnitID::Efraim, Locale::Key("테스")},
    {eUnitID::Adeptn, Locale::Key("아나")},
    {eUnitID::Elvengs, Locale::Key("엘로스")},
    {eUnitID::Archnecromancer, Locale::Key("사타")},
    {eUnitID::Elvishbladedancer, Locale::Key("듀인")},
    {eUnitID::Mysticdeadshot, Locale::Key("비엘")},
    {eUnitID::Zealot, Locale::Key("나르드")},
    {eUnitID::Vanquisher, Locale::Key("딘")},
    {eUnitID::Wisp, Locale::Key("린")},
    {eUnitID::Humanqueen, Locale::Key("린다")},
    {eUnitID::Grandknightx, Locale::Key("라딘칼")},
    {eUnitID::Melime, Locale::Key("멜라임")},
    {eUnitID::Sylpharcher, Locale::Key("어빌리")},
    {eUnitID::Chaosrider, Locale::Key("퓨론")},
    {eUnitID::Gryphonbow, Locale::Key("루번")},
    {eUnitID::Elynia, Locale::Key("엘리아")},
    {eUnitID::Highelvesfaerie, Locale::Key("루크")},
    {eUnitID::Commanderx, Locale::Key("지크")},
    {eUnitID::Bloodswordsman, Locale::Key("샤크")},
    {eUnitID::Highlord, Locale::Key("비부스")},
    {eUnitID::Navenger, Locale::Key("우이스")},
    {eUnitID::Sylph, Locale::Key("슈이키")},
};

// The localised name of a unit id; nothing for ids without a name.
std::optional<std::string> HeroName(eUnitID unitID) {
    // A plain scan is enough because GetHeroName stores the text it finds. The translation is made
    // here at call time, so the table itself holds no text that depends on the language.
    for (const HeroNameRow& row : kHeroNames)
        if (row.unitID == unitID) return Locale::Text(row.key);
    return std::nullopt;
}

}  // namespace

// Fills heroName on first use and returns a copy of it afterwards, so the method changes the
// object and cannot be const.
std::string UserCharacterInfo::GetHeroName() {
    // Any text already in heroName wins over the table, whoever set it. It also stays as it is
    // when the language changes, until the field is emptied.
    if (!heroName.empty()) return heroName;
    std::optional<std::string> name = HeroName(unitID);
    // An id without a row gives an empty string and leaves heroName empty, so the next call
    // searches the table again.
    if (!name) return {};
    // The local optional is not used after this, so its text can be moved into the field instead
    // of copied.
    heroName = std::move(*name);
    return heroName;
}
