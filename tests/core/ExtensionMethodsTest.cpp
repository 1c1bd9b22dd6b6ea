/*
 * Checks the helpers that turn numbers, flags and times into display text and back, and the
 * conversion of battle points into HUD points. The text tests call the helpers directly and need
 * no engine state. The two HUD tests place cameras in the shared UIManager, which the conversion
 * reads, so they reset the platform before and after. The second of them runs a remembered
 * conversion beside the plain one through a chain of scene changes.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "core/ExtensionMethods.h"
#include "core/ExtensionMethodsUI.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "support/PlatformReset.h"
#include "ui/UIManager.h"

using namespace ExtensionMethods;

// Each letter stands for another factor of 1000, from a for 10^3 to f for 10^18. One decimal is
// shown below 100 units and none from there on: 12345 gives 12.3a, 150000 gives 150a. Negative
// numbers stay plain unless the flag asks for the magnitude, which must also work for INT64_MIN,
// whose positive value does not fit in int64_t. The asset variant groups digits with commas below
// 100000 and abbreviates from there.
TEST(ExtensionMethods, AbbreviatedNumbers) {
    struct Case {
        std::string got, expected;
    } cases[] = {
        {ToAbbFormat(int64_t{999}), "999"},
        {ToAbbFormat(int64_t{1000}), "1.0a"},
        {ToAbbFormat(int64_t{1234}), "1.2a"},
        {ToAbbFormat(int64_t{150000}), "150a"},
        {ToAbbFormat(int64_t{2500000}), "2.5b"},
        {ToAbbFormat(int64_t{-5000}), "-5000"},
        {ToAbbFormat(int64_t{-5000}, true), "5.0a"},
        {ToAbbFormat(5000, true), "5.0a"},
        {ToAbbFormat(int64_t{1500000000000000000}), "1.5f"},
        {ToAbbFormat(INT64_MIN, true), "9.2f"},
        {ToAbbFormat(int64_t{1050}), "1.1a"},    // 1.05f lies below 1.05: rounded to 7 digits first, then the half up
        {ToAbbFormat(int64_t{12345}), "12.3a"},
        {ToAbbFormat(int64_t{999999}), "1000a"},  // the carry runs past the first digit
        {ToAssetAbbFormat(99999), "99,999"},
        {ToAssetAbbFormat(100000), "100a"},
        {ToAssetAbbFormat(12340000), "12.3b"},
        {ToAssetAbbFormat(-5000), "-5,000"},
        {ToAssetAbbFormat(1000000000000000), "1000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(ExtensionMethods, DecimalFormats) {
    struct Case {
        std::string got, expected;
    } cases[] = {
        {ToDecimalPointFormat(0.0f, 3), "0"},
        {ToDecimalPointFormat(0.0f, -1), "0"},
        {ToDecimalPointFormat(-1.5f, 0), "-2"},
        {ToDecimalPointFormat(1e10f, 0), "10000000000"},
        {ToDecimalPointFormat(123.4f, 1), "123"},
        {ToDecimalPointFormat(12.34f, 1), "12.3"},
        {ToDecimalPointFormat(99.95f, 1), "100"},   // above 99: no decimals
        {ToDecimalPointFormat(9.95f, 1), "10.0"},   // halves away from zero
        {ToDecimalPointFormat(1.5f, 9), "1.500000"},
        {ToDecimalPointFormat(1.23456f, 4), "1.2346"},
        {ToDecimalPointFormat(123456789.0f, 1), "123456800"},  // 7 significant digits
        {ToDecimalPointFormat(-0.04f, 1), "0.0"},              // no sign on a zero
        {ToDecimalPointFormat(-0.06f, 1), "-0.1"},
        {ToDecimalPointFormat(0.00004f), "0.0000"},
        {ToDecimalPointFormat(0.00006f), "0.0001"},            // every digit dropped, the carry makes one
        {ToDecimalPointFormat(0.5f), "0.5"},
        {ToDecimalPointFormat(0.05f), "0.05"},
        {ToDecimalPointFormat(0.005f), "0.005"},
        {ToDecimalPointFormat(0.0005f), "0.0005"},
        {ToDecimalPointFormat(-2.0f), "-2.0000"},
        {ToAutoDecimalPointFormat(150.7f), "150"},
        {ToAutoDecimalPointFormat(15.07f), "15.1"},
        {ToAutoDecimalPointFormat(1.507f), "1.51"},
        {ToFormat(0.0f, 2), "0"},
        {ToFormat(5.5f, 0), "6"},
        {ToFormat(150.5f, 2), "151"},
        {ToFormat(15.55f, 2), "15.6"},
        {ToFormat(-15.0f, 2), "-15.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(ExtensionMethods, NumberFormatsAndByteUnits) {
    EXPECT_EQ(ToNumberFormat(1234567), "1,234,567");
    EXPECT_EQ(ToNumberFormat(int64_t{-9876543210}), "-9,876,543,210");
    EXPECT_EQ(ToNumberFormat(1234.0f), "1,234");
    // A float is grouped when it is whole; with a fraction it keeps plain digits.
    EXPECT_EQ(ToNumberFormat(1234.5f), "1234.5");
    EXPECT_EQ(ToNumberFormat(3e9f), "3E+09");
    EXPECT_EQ(ToNumberFormat(Decimal(1200)), "1,200");
    // The second argument is the decimal scale: 123450 with scale 2 is 1234.50, and the trailing
    // zero is kept.
    EXPECT_EQ(ToNumberFormat(Decimal(123450, 2)), "1,234.50");

    // Units change at 1024, so 1023 is still bytes and 1536 / 1024 gives 1.5kb.
    EXPECT_EQ(GetByteUnit(1023), "1,023.0b");
    EXPECT_EQ(GetByteUnit(1536), "1.5kb");
    EXPECT_EQ(GetByteUnit(1048576), "1.0mb");
    // The cast comes before the shift because 3 x 2^30 does not fit in a 32-bit int.
    EXPECT_EQ(GetByteUnit(int64_t{3} << 30), "3.0gb");

    // Whole days are shown once there are any and the rest is dropped: 49 hours is 2 days. Zero
    // and negative hours both read as 0 seconds.
    EXPECT_EQ(ToHourToRemainTime(49), "2일간");
    EXPECT_EQ(ToHourToRemainTime(5), "5시간");
    EXPECT_EQ(ToHourToRemainTime(0), "0초간");
    EXPECT_EQ(ToHourToRemainTime(-3), "0초간");
}

TEST(ExtensionMethods, DecimalPlacesEndEvenOnNonFiniteValues) {
    EXPECT_EQ(GetDecimalPlaces(1.5f), 1);
    EXPECT_EQ(GetDecimalPlaces(-2.25f), 2);
    EXPECT_EQ(GetDecimalPlaces(7.0f), 0);
    // A whole value beyond the int range, so wholeness cannot be tested by a cast to int.
    EXPECT_EQ(GetDecimalPlaces(3e9f), 0);
    EXPECT_EQ(GetDecimalPlaces(0.125f), 3);
    EXPECT_EQ(GetDecimalPlaces(0.1f), 1);  // 0.1f x 10 rounds to exactly 1 in single precision
    EXPECT_EQ(GetDecimalPlaces(std::numeric_limits<float>::infinity()), 0);
    // NaN equals nothing, itself included, so a loop waiting for a whole value needs its own way
    // out here.
    EXPECT_EQ(GetDecimalPlaces(std::nanf("")), 0);
}

TEST(ExtensionMethods, TextConversions) {
    // Commas are skipped. Overflow, trailing letters and empty text give an empty optional, not
    // zero.
    EXPECT_EQ(ToInt("1,234"), 1234);
    EXPECT_EQ(ToInt("-7"), -7);
    EXPECT_EQ(ToLong("9,223,372,036,854,775,807"), INT64_MAX);
    EXPECT_EQ(ToLong("-9223372036854775808"), INT64_MIN);
    EXPECT_FALSE(ToInt("2147483648").has_value());
    EXPECT_FALSE(ToInt("12a").has_value());
    EXPECT_FALSE(ToInt("").has_value());
    EXPECT_FALSE(ToLong("9223372036854775808").has_value());
    // This expects an optional that holds false; an empty optional would not compare equal to it.
    EXPECT_EQ(ToBool("0"), false);
    EXPECT_EQ(ToBool("2"), true);
    EXPECT_FALSE(ToBool("yes").has_value());
    EXPECT_EQ(ToInt(true), 1);
    EXPECT_EQ(ToLong(false), 0);
    // Fractions are cut towards zero. A float beyond the int range is clamped, as a plain cast
    // would be undefined.
    EXPECT_EQ(ToInt(-2.9f), -2);
    EXPECT_EQ(ToInt(1e20f), INT32_MAX);
    enum class Sample { A = 3 };
    EXPECT_EQ(ToInt(Sample::A), 3);
}

TEST(ExtensionMethods, OptionFlagTexts) {
    // Every flag is followed by a comma, the last one included. The same name converts in both
    // directions, chosen by the argument's type.
    EXPECT_EQ(ToItemSortOption(std::array<bool, 6>{true, false, true, true, true, true}), "1,0,1,1,1,1,");
    // The empty third field reads as true, unlike fields missing at the end of a short text, which
    // read as false.
    EXPECT_EQ(ToItemSortOption("0,1,,0,0,0,"), (std::array<bool, 6>{false, true, true, false, false, false}));
    EXPECT_EQ(ToItemSellQualityOption("1,0,0,0,"), (std::array<bool, 4>{true, false, false, false}));
    std::array<bool, 8> storage{true, false, false, true, false, true, true, false};
    EXPECT_EQ(ToStorageItemSellOption(ToStorageItemSellOption(storage)), storage);
    EXPECT_EQ(ToItemSellOption("1,1"), (std::array<bool, 6>{true, true, false, false, false, false}));  // short text
}

namespace {
// An orthographic camera of the given half height on an object of its own.
engine::Camera* MakeCamera(const char* name, engine::Vector3 at, float size) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetLocalPosition(at);
    auto* c = go->AddComponent<engine::Camera>();
    c->SetOrthographicSize(size);
    return c;
}
}  // namespace

// A battle point seen by the HUD: the battle camera shows 5.625 x 10 units, the UI camera 1.125 x 2 around
// (10, 0), so a point lands at a fifth of its offset from the UI camera.
TEST(ExtensionMethods, WorldPointsMapThroughBothCamerasToTheHud) {
    testsupport::ResetPlatform();
    UIManager* ui = UIManager::Instance();
    EXPECT_EQ(ToUIPosFromWorldPos(engine::Vector2{1, 2}), (engine::Vector2{1, 2}));  // no cameras yet

    ui->mainCamera[0] = MakeCamera("Battle", {0, 0, -10}, 5);
    ui->uiCamera = MakeCamera("UI", {10, 0, 0}, 1);
    // The point sits 1 / 5.625 of the view right of the centre and 2 / 10 above it. In the UI view
    // that is 0.2 and 0.4 units, added to (10, 0).
    const engine::Vector2 got = ToUIPosFromWorldPos(engine::Vector3{1, 2, 7});  // z plays no part
    EXPECT_NEAR(got.x, 10.2f, 1e-4f);
    EXPECT_NEAR(got.y, 0.4f, 1e-4f);
    testsupport::ResetPlatform();
}

// A caller's kept HUD point follows every input of the conversion: after each change it is the plain
// conversion's answer, bit for bit, and not the one before.
TEST(ExtensionMethods, AKeptHudPointFollowsThePointBothCamerasAndTheScreen) {
    testsupport::ResetPlatform();
    UIManager* ui = UIManager::Instance();
    engine::Camera* battle = MakeCamera("Battle", {0, 0, -10}, 5);
    engine::Camera* hud = MakeCamera("UI", {10, 0, 0}, 1);
    ui->mainCamera[0] = battle;
    ui->uiCamera = hud;
    UIPosMemo memo;
    engine::Vector2 point{1, 2};
    // The caller owns the memo and passes it to every call, along with a scene read at that
    // moment.
    engine::Vector2 before = ToUIPosFromWorldPos(point, memo, ReadUIPosScene());
    EXPECT_NEAR(before.x, 10.2f, 1e-4f);
    EXPECT_NEAR(before.y, 0.4f, 1e-4f);
    EXPECT_EQ(ToUIPosFromWorldPos(point, memo, ReadUIPosScene()), before);  // nothing changed

    // The changes add up: each row starts from the scene the previous one left, so the order
    // matters. The field of view, for one, counts only once the battle camera is in perspective.
    struct Change {
        const char* what;
        std::function<void()> make;
        bool moves = true;  // a screen of another shape scales both cameras' views alike
    } changes[] = {
        {"the point", [&] { point = {1.5f, 2}; }},
        {"the battle camera moved", [&] { battle->transform().SetLocalPosition({1, 0, -10}); }},
        {"the battle camera's parent moved",
         [&] {
             // The camera keeps its local position while its parent carries it 3 units up, so a
             // memo that compared local positions would miss this.
             auto* rig = engine::GameObject::Create("Rig");
             battle->gameObject()->SetParent(rig, false);
             rig->transform().SetLocalPosition({0, 3, 0});
         }},
        {"the battle camera turned", [&] { battle->transform().SetLocalEulerAngles({0, 0, 30}); }},
        {"the battle camera's size", [&] { battle->SetOrthographicSize(4); }},
        {"the battle camera's viewport", [&] { battle->SetRect({0, 0, 0.5f, 1}); }},
        {"a perspective battle camera", [&] { battle->SetOrthographic(false); }},
        {"its field of view", [&] { battle->SetFieldOfView(40); }},
        {"the UI camera moved", [&] { hud->transform().SetLocalPosition({12, 0, 0}); }},
        {"the UI camera's size", [&] { hud->SetOrthographicSize(2); }},
        {"the UI camera's viewport", [&] { hud->SetRect({0.25f, 0, 0.75f, 1}); }},
        {"another UI camera", [&] { ui->uiCamera = MakeCamera("UI 2", {-5, 0, 0}, 2); }},
        {"another battle camera", [&] { ui->mainCamera[0] = MakeCamera("Battle 2", {0, 0, -10}, 5); }},
        {"the screen", [&] { engine::Screen::SetResolution(1200, 1600); }, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        const engine::Vector2 got = ToUIPosFromWorldPos(point, memo, ReadUIPosScene());
        const engine::Vector2 plain = ToUIPosFromWorldPos(point);
        // Comparing the bits also tells 0 from -0, which float equality does not.
        EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(plain));
        // Proves that the change had an effect; otherwise a stale answer would pass the check
        // above. For the screen row the aspect ratio cancels out between the two cameras.
        if (c.moves) {
            EXPECT_NE(got, before);
        }
        before = got;
    }
    // Takes the test's cameras out of the shared state again, so that later tests do not find
    // them.
    testsupport::ResetPlatform();
}
