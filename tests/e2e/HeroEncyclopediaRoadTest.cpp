// The hero encyclopedia's small icons on the loaded game, each touched as a finger would: the job filter,
// the chosen hero's weapon and armour icons and a row's job mark each explain themselves in a tooltip; the
// job row scrolls sideways to its last button.
#include "core/GameOption.h"
#include "e2e/LaunchFixture.h"
#include "engine/Input.h"
#include "heroes/AllHeroItem.h"
#include "heroes/AllHeroList.h"
#include "heroes/HeroJobButtonItem.h"
#include "player/UserCharacterInfo.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"
#include "widgets/Label.h"

namespace {

class HeroEncyclopediaRoad : public LaunchFixture {
protected:
    // The text of the tooltip the touch on the control opened ("" when none opened).
    std::string TooltipOf(engine::GameObject* control) {
        ToolTip::Hide();
        TouchExpectingIt(control);
        PlayUntil([] { return false; }, 0.2, 0.05);
        const ToolTip* tip = ToolTip::Instance();
        return ToolTip::shown && tip && tip->text ? tip->text->text() : "";
    }
};

TEST_F(HeroEncyclopediaRoad, TheKnightFiltersIconsExplainWeaponArmourAndJob) {
    LaunchToGame();
    HoldTheLadder();
    const int language = GameOption::GetOptionValue(eOptionType::GameLanguage);
    GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the texts are their keys

    TouchMainMenu(eMainManu::Hero);
    TouchExpectingIt(Control("UI Root/HeroUI/Main/AllHeroList"));
    PlayUntil([] { return false; }, 0.3, 0.05);
    AllHeroList* book = AllHeroList::Current();
    ASSERT_TRUE(book && book->heroJobButtonList.size() == 10u);
    HeroJobButtonItem* knights = book->heroJobButtonList[2].get();  // all jobs, tanker, knight, ...
    ASSERT_EQ(knights->unitJob, eUnitJob::Knight);
    TouchExpectingIt(knights->button->gameObject());
    PlayUntil([] { return false; }, 0.3, 0.05);
    ASSERT_TRUE(book->selectedHero);
    EXPECT_EQ(book->selectedHero->GetJob(), eUnitJob::Knight);

    // A knight wears plate, so all four armour icons are shown.
    struct Case {
        engine::GameObject* icon;
        const char* tooltip;
    };
    const Case cases[] = {
        {book->heroWeaponIcon->gameObject(), "도검"},
        {book->heroArmorIcon[0]->gameObject(), "천 계열 방어구"},
        {book->heroArmorIcon[1]->gameObject(), "가죽 계열 방어구"},
        {book->heroArmorIcon[2]->gameObject(), "사슬 계열 방어구"},
        {book->heroArmorIcon[3]->gameObject(), "판금 계열 방어구"},
    };
    for (const Case& c : cases) EXPECT_EQ(TooltipOf(c.icon), c.tooltip);

    AllHeroItem* first = nullptr;
    for (const auto& row : book->allHeroList)
        if (row && row->gameObject()->activeSelf() && !first) first = row.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(TooltipOf(first->classIcon->gameObject()), "나이트");

    GameOption::SetOptionValue(eOptionType::GameLanguage, language);
}

TEST_F(HeroEncyclopediaRoad, TheLastJobButtonIsReachedBySwipingTheJobRowSideways) {
    LaunchToGame();
    HoldTheLadder();
    TouchMainMenu(eMainManu::Hero);
    TouchExpectingIt(Control("UI Root/HeroUI/Main/AllHeroList"));
    PlayUntil([] { return false; }, 0.3, 0.05);
    AllHeroList* book = AllHeroList::Current();
    ASSERT_TRUE(book && book->heroJobButtonList.size() == 10u);
    engine::GameObject* all = book->heroJobButtonList[0]->button->gameObject();
    engine::GameObject* archers = book->heroJobButtonList[9]->button->gameObject();
    ASSERT_EQ(widgets::Finger::Check(all), widgets::eTouchOutcome::Reached);
    ASSERT_NE(widgets::Finger::Check(archers), widgets::eTouchOutcome::Reached) << "beyond the row's right end at first";
    const engine::Vector2 band = *widgets::Finger::Middle(all);  // a point of the job row at first
    for (int i = 0; i < 5 && widgets::Finger::Check(archers) != widgets::eTouchOutcome::Reached; ++i) {
        engine::Input::InjectSwipe(band + engine::Vector2{400, 0}, band, 8);
        PlayUntil([] { return engine::Input::PendingEvents() == 0; }, 1, 0.05);
        PlayUntil([] { return false; }, 0.5, 0.05);
    }
    TouchExpectingIt(archers);
    PlayUntil([] { return false; }, 0.3, 0.05);
    ASSERT_TRUE(book->selectedHero);
    EXPECT_EQ(book->selectedHero->GetJob(), eUnitJob::Range);
}

}  // namespace
