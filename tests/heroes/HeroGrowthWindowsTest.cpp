// The growth windows opened from the hero info view and the hero tab: level-up power, promotion with its
// progress, reset with its refunds and the maximum stats.
#include "HeroWindowsFixture.h"
#include "combat/SkillData.h"
#include "heroes/HeroInfoSkillList.h"
#include "heroes/HeroItem.h"
#include "heroes/HeroLevelPowerUp.h"
#include "heroes/HeroMaxStat.h"
#include "heroes/HeroPromotion.h"
#include "heroes/HeroPromotionProgress.h"
#include "heroes/HeroReset.h"
#include "heroes/HeroUI.h"
#include "itemui/Item.h"
#include "social/MailInfo.h"
#include "widgets/RadarPolygon.h"
#include "support/Missions.h"

using K = eMessageBoxType;
using Q = eItemQuality;

// Checks the paid growth of one hero: what each window asks for, what it takes, and what the hero,
// the bag and the balances hold afterwards. SetUp opens the info view on the first hero, and the
// view's buttons or the message box stack then open the window under test. The tests change hero
// fields and balances directly, call the window's click handlers and read its labels. Where a
// click is refused with a shortage window, a test that goes on closes it and waits half a second
// first. Several checks compare with a balance read just before the click, so they hold whatever
// the hero's owner starts with.
class HeroGrowthWindowsTest : public HeroWindowsTest {
protected:
    void SetUp() override {
        HeroWindowsTest::SetUp();
        hero = FirstHero();
        HeroUI::ShowHeroInfo(hero);
        Seconds(0.2);
    }
    // A failing ASSERT leaves only this helper: the test is marked as failed, but its body goes on
    // with the item missing.
    void AddToBag(eItemID id, Q /*quality*/, int count) { ASSERT_TRUE(Bag()->AddItem(Catalogue(id, count))); }
    void AddEssence(int count) {  // the promotion's own essence, quality S
        ItemInfo::Ptr e = hero->GetUpgradeEssence()->ShallowCopy(true);
        e->SetItemCount(count);
        ASSERT_TRUE(Bag()->AddItem(e));
    }
    UserCharacterInfo* hero = nullptr;
};

// ---- level-up power

TEST_F(HeroGrowthWindowsTest, LevelUpPowerBandsCostsAndPercentages) {
    struct Case {
        int level;
        eItemID first;
        int count;
        int honor;
    };
    // The material changes at levels 10 and 20, and its count starts low again with each change:
    // 805 at level 9, 58 at 10. Honor points run on across the bands and fit 50 + 64 * level, so
    // level 9 gives 50 + 576 = 626 and level 10 gives 690.
    const Case cases[] = {{1, eItemID::StrangeEgg, 89, 114},  {9, eItemID::StrangeEgg, 805, 626},
                          {10, eItemID::MagicFlower, 58, 690}, {19, eItemID::MagicFlower, 581, 1266},
                          {20, eItemID::AncientStone, 32, 1330}};
    for (const Case& c : cases) {
        EXPECT_EQ(HeroLevelPowerUp::GetMaterials(c.level)[0], c.first) << c.level;
        EXPECT_EQ(HeroLevelPowerUp::GetMaterialAmount(c.level), c.count) << c.level;
        EXPECT_EQ(HeroLevelPowerUp::GetHonorPointAmount(c.level), c.honor) << c.level;
    }
    const auto third = HeroLevelPowerUp::GetMaterials(20);
    EXPECT_EQ(third[1], eItemID::DragonHeart);
    EXPECT_EQ(third[2], eItemID::SpritDead);

    stack->Show(nullptr, K::HeroLevelPowerUp);
    HeroLevelPowerUp* w = Window<HeroLevelPowerUp>(K::HeroLevelPowerUp);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->level[0]), "Lv. 1");
    EXPECT_EQ(Text(w->reinforceLevel[0]), "Lv. 1");
    // Index 0 shows the present level and index 1 the next. Level 1 has no bonus line; after the
    // raise, index 0 takes over the percentage that index 1 shows here.
    EXPECT_EQ(Text(w->level[1]), "Lv. 2\r\n+230%");
    EXPECT_EQ(Text(w->reinforceLevel[1]), "Lv. 2\r\n+105%");
    EXPECT_EQ(Text(w->needAmount[0]), "x89");
    EXPECT_EQ(Text(w->amount), "114");
    EXPECT_EQ(w->item[1]->itemInfo->itemID, eItemID::DragonTeeth);

    // Short of the third material: its shortage window, nothing taken.
    AddToBag(eItemID::StrangeEgg, Q::C, 89);
    AddToBag(eItemID::DragonTeeth, Q::C, 89);
    w->OnClick_Upgrade();
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughItemConfirm));
    EXPECT_EQ(BagCount(eItemID::StrangeEgg), 89);
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Seconds(0.5);
    AddToBag(eItemID::EvilEssence, Q::C, 100);
    // The first click lacked both a material and honor points and reported the material, so the
    // bag is checked first; only now does the missing balance come up.
    w->OnClick_Upgrade();  // no honor points yet
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughAssetConfirm));
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Seconds(0.5);
    data->UpdateAsset(eAssetType::HonorPoint, 200);
    w->OnClick_Upgrade();
    EXPECT_EQ(user->GetLevelUpPower(), 2);
    EXPECT_EQ(BagCount(eItemID::StrangeEgg), 0);
    // The raise from level 1 costs 89 of a material and 114 points: 100 - 89 leaves 11, and 200 -
    // 114 leaves 86. The next price is 50 + 64 * 2 = 178.
    EXPECT_EQ(BagCount(eItemID::EvilEssence), 11);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::HonorPoint), 86);
    EXPECT_EQ(Text(w->level[0]), "Lv. 2\r\n+230%");
    EXPECT_EQ(Text(w->amount), "178");
}

// ---- promotion

TEST_F(HeroGrowthWindowsTest, PromotionPricesPerMainServerAndMaterialsPerJob) {
    struct Case {
        int mainServer, grade;
        int64_t gold;
        int essence, material;
    };
    // The price curve depends on the main server: from grade 1 to 2 the gold grows eightfold on
    // server 5, from 20,000 to 160,000, but fourfold on server 1, from 15,000 to 60,000. Essence
    // and material triple on server 5 and double on server 1.
    const Case cases[] = {{5, 1, 20000, 5, 2}, {5, 2, 160000, 15, 6}, {1, 2, 60000, 10, 4}, {1, 1, 15000, 5, 2}};
    for (const Case& c : cases) {
        DataManager::settedMainServer = c.mainServer;
        hero->grade = c.grade;
        EXPECT_EQ(hero->GetPromotionAmount(), c.gold) << c.mainServer << "/" << c.grade;
        EXPECT_EQ(hero->GetUpgradeEssenceCount(), c.essence);
        EXPECT_EQ(hero->GetUpgradeMaterialCount(), c.material);
    }
    // The loop leaves the server at 1 and the hero at grade 1. With 5 set again the normal price
    // would be 20,000 gold and 5 essence; the running promotion mission lowers it to 100 and 1.
    DataManager::settedMainServer = 5;
    testsupport::SetCurrentMission(eMissionID::HeroPromote);
    EXPECT_EQ(hero->GetPromotionAmount(), 100);
    EXPECT_EQ(hero->GetUpgradeEssenceCount(), 1);
    testsupport::SetCurrentMission(eMissionID::Max);
    const std::pair<eUnitJob, eItemID> jobs[] = {{eUnitJob::Healer, eItemID::SpritDead},
                                                 {eUnitJob::Knight, eItemID::DragonHeart},
                                                 {eUnitJob::Range, eItemID::AncientStone}};
    for (auto [job, item] : jobs) {
        UserCharacterInfo* h = HeroOf(job);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->GetUpgradeMaterialItemID(), item);
    }
}

TEST_F(HeroGrowthWindowsTest, PromotionPaysAtOnceAndRaisesTheGradeWhenTheBarIsFull) {
    HeroUI::Init();  // the hero tab's rows, whose stars the finished promotion refreshes
    Seconds(0.2);
    hero->grade = 2;
    data->UpdateAsset(eAssetType::Gold, 200000);
    AddEssence(15);
    ItemInfo::Ptr material = hero->GetUpgradeMaterial();
    AddToBag(material->itemID, material->itemQuality, 6);
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);

    view->OnClick_Promotion();
    HeroPromotion* w = Window<HeroPromotion>(K::HeroPromotion);
    ASSERT_NE(w, nullptr);
    Seconds(0.2);
    EXPECT_EQ(Text(w->materialAmount[0]), "160,000");
    EXPECT_EQ(Text(w->materialAmount[1]), "x15");
    EXPECT_EQ(Text(w->materialAmount[2]), "x6");
    EXPECT_NE(Text(w->uprgradeInfo[1]).find(", \r\n"), std::string::npos);
    EXPECT_NE(Text(w->uprgradeInfo[1]).find("4배 증가"), std::string::npos);
    // The frame index is the grade less one: 1 at grade 2, and 2 once the hero has reached grade
    // 3.
    EXPECT_TRUE(Active(w->selectFrame[1]));
    EXPECT_EQ(HeroPromotion::StarCount(w->heroStartGrid[0]), 2);
    EXPECT_EQ(HeroPromotion::StarCount(w->heroStartGrid[1]), 3);
    EXPECT_EQ(view->skillList->skillList.size(), 3u);

    w->OnClick_Process();
    ASSERT_TRUE(stack->IsShowMessageBox(K::HeroPromotionProgress));
    // Payment comes first and the grade last: gold and essence are gone when the bar starts, and
    // grade 2 holds until it is full.
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold - 160000);
    EXPECT_EQ(BagCount(eItemID::Essence), 0);
    EXPECT_EQ(hero->grade, 2);

    // The back key does not close the paid progress before its bar ends.
    Seconds(1.0);
    stack->CloseMessageBox();
    EXPECT_TRUE(stack->IsShowMessageBox(K::HeroPromotionProgress));
    EXPECT_EQ(hero->grade, 2);
    Seconds(1.2);
    EXPECT_EQ(hero->grade, 3);
    auto* progress = Window<HeroPromotionProgress>(K::HeroPromotionProgress);
    EXPECT_TRUE(Active(progress->button));
    Seconds(0.2);
    EXPECT_EQ(view->skillList->skillList.size(), 4u) << "grade 3 unlocks the 4th skill";
    EXPECT_EQ(view->StarCount(), 3);

    stack->CloseMessageBox();  // the bar is full: the back key closes it now
    Seconds(0.5);
    EXPECT_TRUE(stack->IsShowMessageBox(K::HeroPromotion));
    EXPECT_TRUE(Active(w->selectFrame[2]));
    // The hero tab's row shows the new grade at once, not only once the battle runs again.
    HeroItem* row = nullptr;
    if (HeroUI* tab = HeroUI::Current())
        for (const auto& ref : tab->heroList)
            if (ref && ref->hero == hero) row = ref.get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(HeroPromotion::StarCount(row->starGrid), 3);
}

TEST_F(HeroGrowthWindowsTest, PromotionToGradeFiveUnlocksTheFifthSkillAndEndsTheLine) {
    hero->grade = 4;
    data->UpdateAsset(eAssetType::Gold, 2000000);
    AddEssence(100);
    ItemInfo::Ptr material = hero->GetUpgradeMaterial();
    AddToBag(material->itemID, material->itemQuality, 100);
    view->OnClick_Promotion();
    HeroPromotion* w = Window<HeroPromotion>(K::HeroPromotion);
    w->OnClick_Process();
    Seconds(2.3);
    EXPECT_EQ(hero->grade, 5);
    EXPECT_EQ(view->skillList->skillList.size(), 5u);
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    Seconds(0.5);
    EXPECT_EQ(HeroPromotion::StarCount(w->heroStartGrid[0]), 5);
    // At grade 5 the second grid still counts one star more, 6, though there is no step left to
    // take: no frame is lit and the button is disabled.
    EXPECT_EQ(HeroPromotion::StarCount(w->heroStartGrid[1]), 6);
    for (const auto& f : w->selectFrame) EXPECT_FALSE(Active(f));
    EXPECT_FALSE(Enabled(w->okButton));
    // Short gold on a grade 1 hero: the asset shortage window, nothing taken.
    hero->grade = 1;
    // Adding the negative of the balance brings it to exactly 0. Essence is still there, 60
    // against the 5 that grade 1 needs, so gold is what stops the click.
    data->UpdateAsset(eAssetType::Gold, -data->GetAssetAmount(eAssetType::Gold));
    w->Show(hero);
    w->OnClick_Process();
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughAssetConfirm));
    EXPECT_EQ(BagCount(eItemID::Essence), 60);  // 100 less ceil(4^1.5) * 5
}

// ---- reset

TEST_F(HeroGrowthWindowsTest, ResetReinforceRefundsNinetyOrAHundredPercent) {
    hero->reinforceLevel = 3;
    view->OnClick_Reset();
    HeroReset* w = Window<HeroReset>(K::HeroReset);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetSpentAmount(), 16);  // 2 + 5 + 9
    EXPECT_EQ(Text(w->assetAmount[0]), "14");
    EXPECT_TRUE(Enabled(w->resetButton));

    w->OnClick_ResetItem();  // no ticket in the bag
    EXPECT_EQ(CenterToastText(), "아이템이 인벤토리에 없습니다.");
    AddToBag(eItemID::ReturnTicket, Q::C, 2);
    w->OnClick_ResetItem();
    EXPECT_EQ(Text(w->assetAmount[0]), "16");
    // One ticket chosen out of two owned. Choosing it lifts the refund to the full 16 but does not
    // spend it yet.
    EXPECT_EQ(Text(w->resetItemAmountLabel), "1/2");
    EXPECT_NE(Text(w->info).find("[b]100%[/b]"), std::string::npos) << Text(w->info);
    EXPECT_EQ(Text(w->info).find("90%"), std::string::npos);

    w->OnClick_Reset();  // no oblivion bead
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughItemConfirm));
    // The bead is checked before anything is taken, so level 3 stays and both tickets are still in
    // the bag.
    EXPECT_EQ(hero->reinforceLevel, 3);
    EXPECT_EQ(BagCount(eItemID::ReturnTicket), 2);
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Seconds(0.5);

    AddToBag(eItemID::OblivionBead, Q::C, 1);
    const int64_t points = data->GetAssetAmount(eAssetType::RebirthPoint);
    w->OnClick_Reset();
    // A successful reset spends one ticket and one bead together, returns the points and closes
    // its own window.
    EXPECT_EQ(hero->reinforceLevel, 0);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::RebirthPoint), points + 16);
    EXPECT_EQ(BagCount(eItemID::ReturnTicket), 1);
    EXPECT_EQ(BagCount(eItemID::OblivionBead), 0);
    Seconds(0.5);
    EXPECT_FALSE(stack->IsShowMessageBox(K::HeroReset));

    // Without the ticket: 90 %, 14.4 rounds to 14.
    hero->reinforceLevel = 3;
    AddToBag(eItemID::OblivionBead, Q::C, 1);
    view->OnClick_Reset();
    // One ticket is left in the bag, but the earlier choice does not carry over to the reopened
    // window, so the lower refund applies.
    w->OnClick_Reset();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::RebirthPoint), points + 16 + 14);
}

TEST_F(HeroGrowthWindowsTest, ResetSkillsRefundsGoldOfAllFive) {
    for (const auto& s : hero->GetAllSkillList()) s->costFactor = 1.0f;
    hero->GetAllSkillList()[4]->level = 2;  // unused at grade 1, refunded all the same
    view->OnClick_Reset();
    HeroReset* w = Window<HeroReset>(K::HeroReset);
    w->OnClick_Tab2();
    EXPECT_EQ(w->GetSpentAmount(), 447);
    EXPECT_EQ(Text(w->assetAmount[0]), "402");  // 0.9 * 447 = 402.3
    AddToBag(eItemID::OblivionBead, Q::C, 1);
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    w->OnClick_Reset();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 402);
    // Skills go back to level 1, whereas reinforcement and stats go back to 0.
    EXPECT_EQ(hero->GetAllSkillList()[4]->level, 1);
}

TEST_F(HeroGrowthWindowsTest, ResetStatsSendsSoulDustByMailOneStackEach) {
    // Sizing the list first makes the two indexes valid and clears the other stats, so the sum is
    // 7589 + 7835 = 15424; 90 % of it, 13881.6, rounds up to 13,882.
    hero->statLevel.assign(UserCharacterInfo::STAT_COUNT, 0);
    hero->statLevel[static_cast<int>(eStatType::Attack)] = 60;  // 7589 dust
    hero->statLevel[static_cast<int>(eStatType::Haste)] = 40;   // 7835 dust
    view->OnClick_Reset();
    HeroReset* w = Window<HeroReset>(K::HeroReset);
    w->OnClick_Tab3();
    EXPECT_EQ(w->GetSpentAmount(), 15424);
    EXPECT_EQ(Text(w->assetAmount[0]), "13,882");
    AddToBag(eItemID::OblivionBead, Q::C, 1);
    const size_t before = user->GetMailList().size();
    w->OnClick_Reset();
    EXPECT_EQ(ToastText(), "아이템이 우편함으로 발송되었습니다.");
    const auto mails = user->GetMailList();
    // The refund of 13,882 does not fit one stack: it splits into 9999 and a rest of 3883, hence
    // two new mails.
    ASSERT_EQ(mails.size(), before + 2);
    std::vector<int64_t> amounts;
    for (const MailInfo& m : mails) {
        // The box may hold other mail already, so the refunds are picked by title. Their amounts
        // are sorted afterwards because the order of the mails is not part of the check.
        if (m.title != "반환 아이템") continue;
        ASSERT_EQ(m.assetList.size(), 1u);
        EXPECT_EQ(m.assetList[0].itemID, eItemID::DustOfSoul);
        EXPECT_EQ(m.assetList[0].assetType, eAssetType::Item);
        amounts.push_back(m.assetList[0].amount);
    }
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(amounts, (std::vector<int64_t>{3883, 9999}));
    EXPECT_EQ(hero->GetStatLevel(eStatType::Attack), 0);
    EXPECT_EQ(hero->GetStatLevel(eStatType::Haste), 0);
}

TEST_F(HeroGrowthWindowsTest, ResetTabWithNothingToRefundIsDisabled) {
    view->OnClick_Reset();
    HeroReset* w = Window<HeroReset>(K::HeroReset);
    // The window opens on the reinforcement tab, where a hero without reinforcement levels has
    // spent nothing.
    EXPECT_FALSE(Enabled(w->resetButton));
    EXPECT_EQ(Text(w->tabLabel[0]), "강화 레벨");
}

// ---- maximum stats

TEST_F(HeroGrowthWindowsTest, MaximumStatsPriceByPriceGradeAndTheRaise) {
    // Each grade nearer 5 takes 500 off: 2500 - 500 * grade gives 2000 for 1 and 500 for 4. Grade
    // 0 is priced like 1, not at 2500.
    const std::pair<int, int> prices[] = {{1, 2000}, {2, 1500}, {3, 1000}, {4, 500}, {0, 2000}};
    for (auto [grade, price] : prices) {
        hero->priceGrade = grade;
        EXPECT_EQ(hero->GetAmountForMaxStat(), price) << grade;
    }
    hero->priceGrade = 4;
    view->UpdateInfo(false);
    ASSERT_TRUE(view->maxStatButton->gameObject()->activeSelf());
    view->OnClick_MaxStat();
    HeroMaxStat* w = Window<HeroMaxStat>(K::HeroMaxStat);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->needAmountLabel), "500");
    Seconds(0.6);  // the graphs come 0.2 s later and grow for 0.2 s
    EXPECT_TRUE(Active(w->statCurrent));
    EXPECT_EQ(w->statPolygonMax->value(6), 1.0f) << "attack at grade 5 of 5";
    EXPECT_EQ(Text(w->statValueMax[0]), std::to_string(w->heroMax->GetDefaultStatLongValue(eStatType::Attack)));

    // UpdateAsset adds a difference, so 300 less the present balance lands on exactly 300, which
    // is 200 short of the price. The later 500 makes 800, and paying 500 leaves 300 again.
    data->UpdateAsset(eAssetType::Jewel, 300 - data->GetAssetAmount(eAssetType::Jewel));
    w->OnClick_Max();
    EXPECT_EQ(CenterToastText(), "필요한 재화가 부족합니다.");
    EXPECT_EQ(hero->priceGrade, 4);
    data->UpdateAsset(eAssetType::Jewel, 500);
    w->OnClick_Max();
    EXPECT_EQ(hero->priceGrade, 5);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 300);
    EXPECT_FALSE(view->maxStatButton->gameObject()->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(Active(w->statCurrent)) << "the last window closed: the graphs go";
}
