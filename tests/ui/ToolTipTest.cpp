// Tooltips: where the box opens, how long the shapes stay, and the texts of assets and items.
#include "core/Format.h"
#include "core/eLayerType.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "server/AssetInfoClass.h"
#include "ui/HudFixture.h"
#include "ui/ToolTip.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

using Q = eItemQuality;

// Each test starts with a fresh UI camera and the shared tooltip. SetUp must run the base first,
// then make the camera, because PivotAt converts through it.
class ToolTipTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        camera = MakeUICamera();
        tip = ToolTip::Instance();
    }
    // A pivot object at a share of the screen's width and height.
    engine::GameObject* PivotAt(float sx, float sy) {
        engine::GameObject* go = engine::GameObject::Create("Pivot");
        // The screen is taken as 720 by 1280 with y growing upwards, so PivotAt(0.1, 0.9) is
        // screen point (72, 1152), near the top left. The tests then compare in world units, not
        // pixels.
        go->transform().SetPosition(camera->ScreenToWorldPoint({sx * 720, sy * 1280, 10}));
        return go;
    }
    // The text box and the titled window are separate objects of one tooltip, so each has its own
    // check. Both read the object's own active flag.
    bool TextShown() const { return tip->tooltipObject->activeSelf(); }
    bool WindowShown() const { return tip->windowObject->activeSelf(); }

    engine::Camera* camera = nullptr;
    ToolTip* tip = nullptr;
};

// The side of the screen the pivot lies on decides the anchor and the offset. A pivot at the top
// left gets a TopLeft anchor and a box moved by (d, -d), right and down, so the text grows towards
// the middle. In the centre column the box goes below the pivot, except low on the screen (0.28),
// where it goes above.
TEST_F(ToolTipTest, TheBoxOpensTowardsTheMiddleOfTheScreen) {
    const float d = ToolTip::BOX_OFFSET;
    using P = widgets::Pivot;
    // The anchor is the pivot expected on the text label during placement, and dx, dy is the
    // expected distance from the pivot object to the box.
    struct Case {
        const char* name;
        float sx, sy;
        P anchor;
        float dx, dy;
    } cases[] = {
        {"top left", 0.1f, 0.9f, P::TopLeft, d, -d},     {"left", 0.2f, 0.5f, P::Left, d, 0},
        {"bottom left", 0.25f, 0.2f, P::BottomLeft, d, d}, {"top right", 0.8f, 0.75f, P::TopRight, -d, -d},
        {"right", 0.72f, 0.5f, P::Right, -d, 0},           {"bottom right", 0.9f, 0.1f, P::BottomRight, -d, d},
        {"middle", 0.5f, 0.5f, P::Top, 0, -d},           {"middle top", 0.5f, 0.95f, P::Top, 0, -d},
        {"middle bottom", 0.5f, 0.28f, P::Bottom, 0, d},
    };
    // The tooltip is not hidden between cases. From the second case on, the check that the text is
    // not shown right after Show also proves that a new Show hides the box left open by the
    // previous one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* pivot = PivotAt(c.sx, c.sy);
        const engine::Vector3 p = pivot->transform().position();
        // Every case asks for Right, yet the expected anchors differ, so the requested direction
        // must not override the choice made from the screen position.
        ToolTip::Show(pivot, "설명", ePosDirection::Right, false);
        // The first step of the placement runs at once: anchor and box are set, the box still hidden.
        EXPECT_EQ(tip->text->pivot(), c.anchor);
        const engine::Vector3 box = tip->tooltipObject->transform().position();
        EXPECT_NEAR(box.x, p.x + c.dx, 1e-4);
        EXPECT_NEAR(box.y, p.y + c.dy, 1e-4);
        EXPECT_FALSE(TextShown());
        engine::Engine::RunFrames(10);
        EXPECT_TRUE(TextShown());
        EXPECT_EQ(tip->text->text(), "설명");
        // The anchor is only needed while placing. Once the box is visible, the label is back to a
        // centred pivot and the box is at full scale.
        EXPECT_EQ(tip->text->pivot(), P::Center);
        EXPECT_FLOAT_EQ(tip->tooltipObject->transform().localScale().x, 1.0f);
        // The last argument of Show selects the layer: false gives MessageBox here, true gives
        // WorldMapUI in the next test.
        EXPECT_EQ(tip->gameObject()->layer(), static_cast<int>(eLayerType::MessageBox));
    }
}

// The waits bracket each limit. The text is still up at 4.9 s and gone at 5.1 s; the window is
// still up 14.8 s after its first three frames and gone 0.3 s later.
TEST_F(ToolTipTest, TextStaysFiveSecondsWindowFifteenAndTheyShareOneTimer) {
    engine::GameObject* pivot = PivotAt(0.5f, 0.5f);
    ToolTip::Show(pivot, "a", ePosDirection::Auto, true);
    EXPECT_EQ(tip->gameObject()->layer(), static_cast<int>(eLayerType::WorldMapUI));
    engine::Engine::RunSeconds(4.9);
    EXPECT_TRUE(TextShown());
    engine::Engine::RunSeconds(0.2);
    EXPECT_FALSE(TextShown());
    EXPECT_FALSE(ToolTip::shown);

    ToolTip::ShowWindowToolTip(pivot, "제목", "본문", ePosDirection::Left, 0, 0);
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(WindowShown());
    // Title and body must end up equally wide, whatever the length of their texts.
    EXPECT_EQ(tip->windowTitle->width(), tip->windowText->width());
    engine::Engine::RunSeconds(14.8);
    EXPECT_TRUE(WindowShown());
    engine::Engine::RunSeconds(0.3);
    EXPECT_FALSE(WindowShown());

    // The text replaces the window after one second. About 6.1 s after the window opened both are
    // gone, although the window's own fifteen seconds would not be over, so the later call's five
    // seconds count for both.
    ToolTip::ShowWindowToolTip(pivot, "제목", "본문", ePosDirection::Center, 0, 0);
    engine::Engine::RunSeconds(1);
    ToolTip::Show(pivot, "b", ePosDirection::Auto, false);
    engine::Engine::RunSeconds(5.1);
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(TextShown());
}

TEST_F(ToolTipTest, ATouchOrAButtonHidesItEvenWhilePlacing) {
    ToolTip::Show(PivotAt(0.5f, 0.5f), "a", ePosDirection::Auto, false);
    SoundManager::PlayButtonClick();  // hides the tooltip once the game runs
    // No frame runs between Show and the click, so the hide arrives while the box is still being
    // placed. Ten frames are enough for a placement to finish, as the first test shows, so a box
    // that is still hidden means the placement was dropped.
    engine::Engine::RunFrames(10);
    EXPECT_FALSE(TextShown());
    EXPECT_FALSE(tip->isShow);

    // A pivot that is gone leaves it hidden.
    ToolTip::Show(nullptr, "b", ePosDirection::Auto, false);
    engine::Engine::RunFrames(10);
    EXPECT_FALSE(TextShown());
}

// The amount is grouped in thousands, 12345 becoming "12,345", and the unit follows it without a
// space. The sprite passed to Show takes the place of the pivot object.
TEST_F(ToolTipTest, ACurrencyEntryShowsNameAmountAndUnit) {
    engine::GameObject* go = PivotAt(0.5f, 0.5f);
    auto* sprite = go->AddComponent<widgets::Sprite>();
    AssetInfoClass gold;
    gold.assetType = eAssetType::Gold;
    gold.amount = 12345;
    ToolTip::Show(gold, sprite, ePosDirection::Right);
    engine::Engine::RunFrames(5);
    EXPECT_EQ(tip->text->text(), Format::Str("{0} {1}{2}", Util::GetAssetString(eAssetType::Gold), "12,345",
                                             Util::GetAssetAmountString(eAssetType::Gold)));
}

TEST_F(ToolTipTest, AnItemEntryShowsAFreshItemWithTheEntrysQualitySeedsAndAbility) {
    AssetInfoClass e;
    e.assetType = eAssetType::Item;
    e.itemID = eItemID::Sword;
    e.itemQuility = Q::A;
    e.randomSeed = 1234;
    e.randomSeed2 = 99;
    e.reinforce = 20;  // not applied
    auto* sprite = PivotAt(0.5f, 0.5f)->AddComponent<widgets::Sprite>();
    ToolTip::Show(e, sprite, ePosDirection::Auto);
    engine::Engine::RunFrames(5);

    // The expected text comes from GetItemTooltipText itself, so this test covers how the entry is
    // turned into an item, not the wording. Both seeds are copied by hand because the entry's
    // seeds must reach the item.
    auto expected = Make(eItemID::Sword, Q::A);
    expected->randomSeed = 1234;
    expected->randomSeed2 = 99;
    EXPECT_EQ(tip->text->text(), ToolTip::GetItemTooltipText(*expected));
    EXPECT_NE(tip->text->text().find("[00FF00]"), std::string::npos);  // it has stat lines
}

// Covers the forms one by one: a stack of three and a single material give just the coloured name,
// while the other items add blocks of their own to the text.
TEST_F(ToolTipTest, ItemTextsFollowTheItemsKind) {
    auto stack = Make(eItemID::Sword, Q::B, 3);
    EXPECT_EQ(ToolTip::GetItemTooltipText(*stack), stack->GetItemNameBBCode(false));
    auto material = Make(eItemID::Essence, Q::C, 1);
    EXPECT_EQ(ToolTip::GetItemTooltipText(*material), material->GetItemNameBBCode(false));

    auto raid = Make(10080, Q::S);
    // The raid state has to be set before the text is built, since the extra random line and the
    // raid reward note are looked for in that text.
    raid->SetUnsetRaidItem();
    const std::string raidText = ToolTip::GetItemTooltipText(*raid);
    EXPECT_NE(raidText.find(Format::Str("\r\n[00FF00]{0}[-]", Locale::Text("추가 랜덤 속성"))), std::string::npos);
    EXPECT_NE(raidText.find(Format::Str("[sub]* {0}[/sub]", Locale::Text("레이드 클리어 보상"))), std::string::npos);

    auto sword = Make(eItemID::Sword, Q::C);
    sword->SetItemAbility(static_cast<eItemID>(10065));
    const std::string enchanted = ToolTip::GetItemTooltipText(*sword);
    // The colour and name are read from the sword after the ability is set, so the line must match
    // what the item itself reports.
    EXPECT_NE(enchanted.find(Format::Str("\r\n{0}: {1}{2}[-]", Locale::Text("마법 부여"), sword->GetItemAbilityColor(),
                                         sword->GetItemAbilityName())),
              std::string::npos);

    auto socketed = Make(eItemID::Sword, Q::B);
    // The socket is made before the jewel is put in. The text must then hold a block of its own,
    // set off by an empty line, with the jewel's name and its stat lines below.
    socketed->DoMakeSocket();
    auto jewel = Make(3000, Q::A);
    socketed->SetSocketItem(*jewel);
    const std::string withJewel = ToolTip::GetItemTooltipText(*socketed);
    const std::string block = Format::Str("\r\n\r\n{0}: {1}\r\n", Locale::Text("소켓"), jewel->GetItemNameBBCode(false));
    EXPECT_NE(withJewel.find(block), std::string::npos);
    EXPECT_NE(withJewel.find(Locale::Text("등급")), std::string::npos);  // the jewel's lines carry their rating

    // A single jewel shows its stat lines with ratings and the catalogue's note.
    const std::string jewelText = ToolTip::GetItemTooltipText(*Make(3000, Q::A));
    EXPECT_NE(jewelText.find("[9F9F9F]"), std::string::npos);
    EXPECT_NE(jewelText.find(Make(3000, Q::A)->tooltip), std::string::npos);
}

}  // namespace
