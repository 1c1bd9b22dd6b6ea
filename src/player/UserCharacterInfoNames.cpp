// The display names of the heroes (and of three ids outside the catalogue), by their Korean keys.
#include <optional>
#include <string>

#include "core/Locale.h"
#include "player/UserCharacterInfo.h"

namespace {

// The localised name of a unit id; nothing for ids without a name.
std::optional<std::string> HeroName(eUnitID unitID) {
    switch (unitID) {
        case eUnitID::GrandKnight: return Locale::Text("키프트");
        case eUnitID::Necromancer: return Locale::Text("테르스미스");
        case eUnitID::Windlasher: return Locale::Text("살란");
        case eUnitID::Marksman: return Locale::Text("바트");
        case eUnitID::Master: return Locale::Text("토렌크");
        case eUnitID::Whitemage: return Locale::Text("애레인");
        case eUnitID::Druid: return Locale::Text("크리스틴");
        case eUnitID::Lord: return Locale::Text("마르가르");
        case eUnitID::Champion: return Locale::Text("듀란");
        case eUnitID::Bowrider: return Locale::Text("카이");
        case eUnitID::Hknight: return Locale::Text("프렌크");
        case eUnitID::Spearmanx: return Locale::Text("테론");
        case eUnitID::Archmagef: return Locale::Text("이제클");
        case eUnitID::NightBlade: return Locale::Text("제니스");
        case eUnitID::Enchantress: return Locale::Text("로딘비");
        case eUnitID::Redmage: return Locale::Text("위르드");
        case eUnitID::OrcAssassin: return Locale::Text("카딘");
        case eUnitID::Shaman: return Locale::Text("바르톰");
        case eUnitID::Whitecleric: return Locale::Text("케인");
        case eUnitID::Masterofdarkness: return Locale::Text("베디오르");
        case eUnitID::Ranger: return Locale::Text("토니");
        case eUnitID::Elfranger: return Locale::Text("로딘");
        case eUnitID::Horseman: return Locale::Text("지프렌");
        case eUnitID::Fencer: return Locale::Text("칼브");
        case eUnitID::Masterbowman: return Locale::Text("샤크");
        case eUnitID::Heavycamelrider: return Locale::Text("히모");
        case eUnitID::Scribe: return Locale::Text("세이");
        case eUnitID::Seeress: return Locale::Text("세레스");
        case eUnitID::Hunteress: return Locale::Text("아마존");
        case eUnitID::Greatmagef: return Locale::Text("비부스");
        case eUnitID::Sentry: return Locale::Text("글란");
        case eUnitID::Shyde: return Locale::Text("라라");
        case eUnitID::Blackknight: return Locale::Text("가이스");
        case eUnitID::Goldenwarrior: return Locale::Text("브릭");
        case eUnitID::Fanatic: return Locale::Text("프나틱");
        case eUnitID::Fireslicer1: return Locale::Text("로민");
        case eUnitID::Xslayer: return Locale::Text("킹크");
        case eUnitID::Slicer: return Locale::Text("아르빈");
        case eUnitID::Mountedbowman: return Locale::Text("스타인");
        case eUnitID::Strongbowbow: return Locale::Text("브리엘");
        case eUnitID::Darkwizard: return Locale::Text("아도레");
        case eUnitID::Prophetess: return Locale::Text("리스");
        case eUnitID::Enlightenedarchmage: return Locale::Text("에메르");
        case eUnitID::Msorcerer: return Locale::Text("티린");
        case eUnitID::Tempestmage: return Locale::Text("브리카");
        case eUnitID::Menchantress: return Locale::Text("아스니스");
        case eUnitID::Xadept: return Locale::Text("세르");
        case eUnitID::Celestial: return Locale::Text("아르나");
        case eUnitID::Rogueknightfemale: return Locale::Text("리오");
        case eUnitID::Blizzard: return Locale::Text("산드라");
        case eUnitID::Acolyte: return Locale::Text("베스");
        case eUnitID::Cotinga: return Locale::Text("라바니");
        case eUnitID::Assassinbow: return Locale::Text("테오");
        case eUnitID::Icefairy: return Locale::Text("실리");
        case eUnitID::Woodlandenchanter: return Locale::Text("프리아");
        case eUnitID::Efraim: return Locale::Text("테스");
        case eUnitID::Adeptn: return Locale::Text("아나");
        case eUnitID::Elvengs: return Locale::Text("엘로스");
        case eUnitID::Archnecromancer: return Locale::Text("사타");
        case eUnitID::Elvishbladedancer: return Locale::Text("듀인");
        case eUnitID::Mysticdeadshot: return Locale::Text("비엘");
        case eUnitID::Zealot: return Locale::Text("나르드");
        case eUnitID::Vanquisher: return Locale::Text("딘");
        case eUnitID::Wisp: return Locale::Text("린");
        case eUnitID::Humanqueen: return Locale::Text("린다");
        case eUnitID::Grandknightx: return Locale::Text("라딘칼");
        case eUnitID::Melime: return Locale::Text("멜라임");
        case eUnitID::Sylpharcher: return Locale::Text("어빌리");
        case eUnitID::Chaosrider: return Locale::Text("퓨론");
        case eUnitID::Gryphonbow: return Locale::Text("루번");
        case eUnitID::Elynia: return Locale::Text("엘리아");
        case eUnitID::Highelvesfaerie: return Locale::Text("루크");
        case eUnitID::Commanderx: return Locale::Text("지크");
        case eUnitID::Bloodswordsman: return Locale::Text("샤크");
        case eUnitID::Highlord: return Locale::Text("비부스");
        case eUnitID::Navenger: return Locale::Text("우이스");
        case eUnitID::Sylph: return Locale::Text("슈이키");
        default: return std::nullopt;
    }
}

}  // namespace

std::string UserCharacterInfo::GetHeroName() {
    if (!heroName.empty()) return heroName;
    std::optional<std::string> name = HeroName(unitID);
    if (!name) return {};
    heroName = std::move(*name);
    return heroName;
}
