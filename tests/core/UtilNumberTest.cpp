/*
 * Pins down the number helpers at the points where they could plausibly differ: halves, overflow,
 * NaN, swapped limits and empty ranges. Rounding is not uniform across them: ToLong takes halves
 * to even, number texts take them away from zero, and ToLongMulti cuts. The last test covers the
 * angle and curve helpers, where GetBezierList turns a step count into a list of points.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/UtilNumber.h"

TEST(UtilNumber, ToLongMultiTakesTheFactorToHundredths) {
    struct Case {
        int64_t val;
        float f;
        int64_t expected;
    } cases[] = {
        {1000, 0.1f, 100},
        {999, 0.5f, 499},
        {-999, 0.5f, -499},
        {1000, 0.015f, 10},  // 1.5 hundredths cut to 1
        {1000, 1.5f, 1500},
        {INT64_MAX / 2, 1.5f, static_cast<int64_t>(static_cast<__int128>(INT64_MAX / 2) * 150 / 100)},
        {INT64_MAX, 2.0f, INT64_MAX},  // beyond 64 bits saturates instead of wrapping negative
        {1000, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::ToLongMulti(c.val, c.f), c.expected) << c.val << " x " << c.f;
}

TEST(UtilNumber, ToLongRoundsHalvesToEvenAndOverloadsDifferOnOverflow) {
    EXPECT_EQ(Util::ToLong(2.5f), 2);
    EXPECT_EQ(Util::ToLong(3.5f), 4);
    EXPECT_EQ(Util::ToLong(-2.5f), -2);
    EXPECT_EQ(Util::ToLong(2.6f), 3);
    EXPECT_EQ(Util::ToLong(-0.4f), 0);
    EXPECT_EQ(Util::ToLong(2.5), 2);
    EXPECT_EQ(Util::ToLong(-3.5), -4);
    EXPECT_EQ(Util::ToLong(int64_t{-7}), -7);
    // Out of range and NaN, the float overload gives INT64_MAX and the double overload 0. Changing
    // an argument's type therefore changes the result.
    EXPECT_EQ(Util::ToLong(1e30f), INT64_MAX);
    EXPECT_EQ(Util::ToLong(std::nanf("")), INT64_MAX);
    EXPECT_EQ(Util::ToLong(1e30), 0);
    EXPECT_EQ(Util::ToLong(std::nan("")), 0);
    // -2^63 is exactly the smallest int64_t, so it is a proper conversion and not the overflow
    // case.
    EXPECT_EQ(Util::ToLong(-0x1p63f), INT64_MIN);
    EXPECT_EQ(Util::ToLong(0x1p63f), INT64_MAX);  // 2^63 itself is outside
    EXPECT_EQ(Util::ToLong(0x1p63), 0);
}

TEST(UtilNumber, SmallConversions) {
    // With the limits swapped the upper argument wins; std::clamp would leave such a call
    // undefined.
    EXPECT_EQ(Util::Clamp(5, 10, 3), 3);
    EXPECT_EQ(Util::Clamp(-5, 0, 10), 0);
    EXPECT_EQ(Util::Clamp(50, 0, 10), 10);
    EXPECT_FALSE(Util::GetIntToBool(2));
    EXPECT_TRUE(Util::GetIntToBool(1));
    EXPECT_EQ(Util::GetBoolToInt(true), 1);
    EXPECT_EQ(Util::ToInt(int64_t{-2147483648LL}), INT_MIN);
    // One above INT_MAX throws instead of wrapping round.
    EXPECT_THROW(Util::ToInt(int64_t{2147483648LL}), std::overflow_error);
}

TEST(UtilNumber, NumberTextsAndIntegerTests) {
    EXPECT_EQ(Util::GetNumberFormat(int64_t{1234567}), "1,234,567");
    EXPECT_EQ(Util::GetNumberFormat(int64_t{-1000}), "-1,000");
    EXPECT_EQ(Util::GetNumberFormat(Decimal(12345, 1)), "1,235");   // 1234.5 away from zero
    EXPECT_EQ(Util::GetNumberFormat(Decimal(-12345, 1)), "-1,235");
    EXPECT_EQ(Util::ToString(1.5f), "1.50");
    // 0.125 is exact in binary, so this is a true half, and it goes up to 0.13 instead of to the
    // even 0.12.
    EXPECT_EQ(Util::ToString(0.125f), "0.13");

    EXPECT_TRUE(Util::IsInteger(1234.0f));
    EXPECT_FALSE(Util::IsInteger(1234.5f));
    // The test looks at the number's text, so seven digits pass while eight switch to an exponent
    // and fail.
    EXPECT_TRUE(Util::IsInteger(1234567.0f));
    EXPECT_FALSE(Util::IsInteger(12345678.0f));  // its general text is 1.234568E+07
    EXPECT_TRUE(Util::IsInteger(Decimal(5)));
    EXPECT_FALSE(Util::IsInteger(Decimal(10, 1)));  // "1.0"
    // One above the 32-bit range, so it is refused although it is a whole number.
    EXPECT_FALSE(Util::IsInteger(Decimal(2147483648LL)));
}

TEST(UtilNumber, AnglesAndArcs) {
    using engine::Vector2;
    EXPECT_FLOAT_EQ(Util::GetAngle({0, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(Util::GetAngle({0, 0}, {-1, 0}), 180.0f);
    EXPECT_FLOAT_EQ(Util::GetAngle({1, 1}, {1, 0}), -90.0f);
    // The sign is opposite to GetAngle's: a quarter turn counter-clockwise gives -90 here.
    EXPECT_FLOAT_EQ(Util::AngleBetweenVector2({1, 0}, {0, 1}, {0, 0}), -90.0f);
    EXPECT_FLOAT_EQ(Util::AngleBetweenVector2({1, 0}, {0, -1}, {0, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Util::AngleBetweenVector2({1, 0}, {3, 3}, {3, 3}), 0.0f);  // zero-length v

    Vector2 a{0, 0}, c{10, 0};
    EXPECT_EQ(Util::Bezier(-1.0f, a, {5, 5}, c), a);  // t limited to 0..1
    EXPECT_EQ(Util::Bezier(2.0f, a, {5, 5}, c), c);
    Vector2 mid = Util::Bezier(0.5f, a, {5, 4}, c);
    EXPECT_FLOAT_EQ(mid.x, 5.0f);
    EXPECT_FLOAT_EQ(mid.y, 2.0f);

    Vector2 start{1, 2}, end{7, 10};
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {  // no height: on the straight line
        Vector2 p = Util::Bezier(start, end, t, 0.0f);
        // The cross product of the point's offset and the line's direction is 0 just when the
        // point lies on the line.
        EXPECT_NEAR((p.x - start.x) * (end.y - start.y) - (p.y - start.y) * (end.x - start.x), 0.0f, 1e-4f);
    }
    Vector2 lifted = Util::Bezier(Vector2{0, 0}, Vector2{27, 0}, 0.5f, 4.0f);
    EXPECT_FLOAT_EQ(lifted.y, 2.0f);   // half the height at the middle
    EXPECT_FLOAT_EQ(lifted.x, 11.75f);  // control point 10 along: 0.5 x 10 + 0.25 x 27

    auto far = Util::GetBezierList({0, 0}, {20, 0}, 4.0f, 4, false);
    ASSERT_EQ(far.size(), 5u);
    EXPECT_EQ(far.front(), (Vector2{0, 0}));
    EXPECT_EQ(far.back(), (Vector2{20, 0}));
    auto close = Util::GetBezierList({0, 0}, {5, 0}, 4.0f, 4, true);
    // The nearer arc with the flag set gets half as many steps again, and n steps give n + 1
    // points because both ends are included.
    ASSERT_EQ(close.size(), 7u);  // 4 x 1.5 = 6 steps
    EXPECT_FLOAT_EQ(close[3].y, 1.0f);  // half the height: 2, halved again at the middle
    EXPECT_EQ(Util::GetBezierList({0, 0}, {5, 0}, 4.0f, 5, true).size(), 9u);  // 7.5 to even: 8
    EXPECT_EQ(Util::GetBezierList({0, 0}, {5, 0}, 4.0f, 3, true).size(), 5u);  // 4.5 to even: 4
    // No steps still yields one point, so callers get a list that is not empty.
    EXPECT_EQ(Util::GetBezierList({0, 0}, {5, 0}, 4.0f, 0, false).size(), 1u);
}
