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
    EXPECT_EQ(Util::ToLong(1e30f), INT64_MAX);
    EXPECT_EQ(Util::ToLong(std::nanf("")), INT64_MAX);
    EXPECT_EQ(Util::ToLong(1e30), 0);
    EXPECT_EQ(Util::ToLong(std::nan("")), 0);
    EXPECT_EQ(Util::ToLong(-0x1p63f), INT64_MIN);
    EXPECT_EQ(Util::ToLong(0x1p63f), INT64_MAX);  // 2^63 itself is outside
    EXPECT_EQ(Util::ToLong(0x1p63), 0);
}

TEST(UtilNumber, SmallConversions) {
    EXPECT_EQ(Util::Clamp(5, 10, 3), 3);
    EXPECT_EQ(Util::Clamp(-5, 0, 10), 0);
    EXPECT_EQ(Util::Clamp(50, 0, 10), 10);
    EXPECT_FALSE(Util::GetIntToBool(2));
    EXPECT_TRUE(Util::GetIntToBool(1));
    EXPECT_EQ(Util::GetBoolToInt(true), 1);
    EXPECT_EQ(Util::ToInt(int64_t{-2147483648LL}), INT_MIN);
    EXPECT_THROW(Util::ToInt(int64_t{2147483648LL}), std::overflow_error);
}

TEST(UtilNumber, NumberTextsAndIntegerTests) {
    EXPECT_EQ(Util::GetNumberFormat(int64_t{1234567}), "1,234,567");
    EXPECT_EQ(Util::GetNumberFormat(int64_t{-1000}), "-1,000");
    EXPECT_EQ(Util::GetNumberFormat(Decimal(12345, 1)), "1,235");   // 1234.5 away from zero
    EXPECT_EQ(Util::GetNumberFormat(Decimal(-12345, 1)), "-1,235");
    EXPECT_EQ(Util::ToString(1.5f), "1.50");
    EXPECT_EQ(Util::ToString(0.125f), "0.13");

    EXPECT_TRUE(Util::IsInteger(1234.0f));
    EXPECT_FALSE(Util::IsInteger(1234.5f));
    EXPECT_TRUE(Util::IsInteger(1234567.0f));
    EXPECT_FALSE(Util::IsInteger(12345678.0f));  // its general text is 1.234568E+07
    EXPECT_TRUE(Util::IsInteger(Decimal(5)));
    EXPECT_FALSE(Util::IsInteger(Decimal(10, 1)));  // "1.0"
    EXPECT_FALSE(Util::IsInteger(Decimal(2147483648LL)));
}
