#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Format.h"
#include "core/FormatDigits.h"

TEST(Format, StandardNumberFormats) {
    struct Case {
        std::string got, expected;
    } cases[] = {
        {Format::Str("{0:n0}", 1234567), "1,234,567"},
        {Format::Str("{0:n0}", int64_t{-1234567890123}), "-1,234,567,890,123"},
        {Format::Str("{0:n0}", 999), "999"},
        {Format::Str("{0:n1}", 1023.0f), "1,023.0"},
        {Format::Str("{0:n1}", 1.5f), "1.5"},
        {Format::Str("{0:n}", 1234.5), "1,234.50"},
        {Format::Str("{0:F0}", 123.4f), "123"},
        {Format::Str("{0:F1}", 12.34f), "12.3"},
        {Format::Str("{0:F2}", 7), "7.00"},
        {Format::Str("{0:F6}", 1.5f), "1.500000"},
        {Format::Str("{0:F6}", 1234.5678f), "1234.568000"},  // a float carries 7 significant digits
        {Format::Str("{0:F1}", 0.04f), "0.0"},
        {Format::Str("{0:F1}", -0.04f), "0.0"},  // no minus sign on a zero
        {Format::Str("{0:D2}", 5), "05"},
        {Format::Str("{0:D2}", -5), "-05"},
        {Format::Str("{0:D2}", 123), "123"},
        {Format::Str("{1:D2}:{0:D2}", 7, 3), "03:07"},
        {Format::Str("{0:f1}", -12.34f), "-12.3"},
        {Format::Str("{0:N0}", 1e10f), "10,000,000,000"},
        {Format::Str("{0:F2}", 1e-10f), "0.00"},
        {Format::Str("{0:F1}", 0.0f), "0.0"},
        {Format::Str("{0:N}", -0.5), "-0.50"},
        {Format::Str("{0:F1}", std::nanf("")), "NaN"},
        {Format::Str("{0:N0}", -std::numeric_limits<float>::infinity()), "-Infinity"},
        // a fixed letter with a precision that is not one or two digits gives the general text
        {Format::Str("{0:F123}", 1.25f), "1.25"},
        {Format::Str("{0:Fx}", 12345678.0f), "1.234568E+07"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// Halves round away from zero on the digits the number carries.
TEST(Format, FixedFormatsRoundHalvesAwayFromZero) {
    struct Case {
        std::string got, expected;
    } cases[] = {
        {Format::Str("{0:F0}", 2.5f), "3"},
        {Format::Str("{0:F0}", -2.5f), "-3"},
        {Format::Str("{0:F0}", 0.5), "1"},
        {Format::Str("{0:F2}", 0.125f), "0.13"},
        {Format::Str("{0:F1}", 99.95f), "100.0"},  // 99.95f is 99.9499969..., 7 digits say 99.95000
        {Format::Str("{0:F2}", 1.005), "1.01"},
        {Format::Str("{0:n1}", 9999.95f), "10,000.0"},
        {Format::Str("{0:n0}", Decimal(-25, 1)), "-3"},
        {Format::Str("{0:F1}", 0.05f), "0.1"},
        {Format::Str("{0:F0}", -0.5f), "-1"},
        {Format::Str("{0:F0}", 0.4f), "0"},
        {Format::Str("{0:N0}", 999999.5f), "1,000,000"},  // the carry adds a digit and a group
        {Format::Str("{0:N2}", -1234567.0f), "-1,234,567.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Format, GeneralFormOfFloatsHasSevenSignificantDigits) {
    struct Case {
        std::string got, expected;
    } cases[] = {
        {Format::Str("{0}", 1234.5f), "1234.5"},
        {Format::Str("{0}", 1234.0f), "1234"},
        {Format::Str("{0}", 0.1f), "0.1"},
        {Format::Str("{0}", 1.0f / 3.0f), "0.3333333"},
        {Format::Str("{0}", 12345678.0f), "1.234568E+07"},
        {Format::Str("{0}", 1e30f), "1E+30"},
        {Format::Str("{0}", 0.0001f), "0.0001"},
        {Format::Str("{0}", 0.00001f), "1E-05"},
        {Format::Str("{0}", -0.0f), "0"},
        {Format::Str("{0}", 0.1), "0.1"},
        {Format::Str("{0}", 1.0 / 3.0), "0.333333333333333"},
        {Format::Str("{0}", std::numeric_limits<float>::infinity()), "Infinity"},
        {Format::Str("{0}", std::nanf("")), "NaN"},
        {Format::Str("{0}", Decimal(10, 1)), "1.0"},
        {Format::Str("{0}", true), "True"},
        {Format::Str("{0}", uint64_t{18446744073709551615ULL}), "18446744073709551615"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Format, CompositeTextsAndMalformedPlaceholders) {
    EXPECT_EQ(Format::Str("{0}{1} {2}{3}", 1, "일", 40, std::string("초")), "1일 40초");
    EXPECT_EQ(Format::Str("{0}/{1}.aspx", "http://h", "Server77"), "http://h/Server77.aspx");
    EXPECT_EQ(Format::Str("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format::Str("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
    // a translated text may name an argument that was not passed: it stays as written
    EXPECT_EQ(Format::Str("{0} and {1}", 3), "3 and {1}");
    EXPECT_EQ(Format::Str("{x} {0", 3), "{x} {0");
    EXPECT_EQ(Format::Str("no args"), "no args");
    EXPECT_EQ(Format::Str("{0:0.00}", 1.5f), "1.5");  // custom patterns are not supported: general form
}

// The digits every float and double text starts from: the exact value rounded once, halves to even.
TEST(Format, ScientificTextRoundsTheExactValue) {
    struct Case {
        double v;
        int decimals;
        const char* expected;
    } cases[] = {
        {12345665.0, 6, "1.234566e+07"},  // an exact half: to the even digit
        {12345675.0, 6, "1.234568e+07"},
        {0.125, 1, "1.2e-01"},
        {2.5, 0, "2e+00"},
        {3.5, 0, "4e+00"},
        {0.1, 14, "1.00000000000000e-01"},
        {static_cast<double>(0.1f), 14, "1.00000001490116e-01"},
        {1e23, 14, "1.00000000000000e+23"},
        {9999999.5, 6, "1.000000e+07"},  // the carry moves the exponent
        {-1234.5, 2, "-1.23e+03"},
        {0, 6, "0.000000e+00"},
        {1e-320, 6, "9.999889e-321"},
        {1e300, 2, "1.00e+300"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::ScientificText(c.v, c.decimals).view(), c.expected) << c.v;
}

// A float's seven digits worked out in integers: exact halves to the even digit, the carry into the next
// power of ten, the range's ends, and the same digits as the text path across the range.
TEST(Format, SevenDigitsOfAFloatRoundTheExactValue) {
    struct Case {
        float v;
        bool served;
        uint32_t digits;
        int exponent;
    } cases[] = {
        {12345665.0f, true, 1234566, 7},  // an exact half: to the even digit
        {12345675.0f, true, 1234568, 7},
        {1234567.5f, true, 1234568, 6},
        {1234568.5f, true, 1234568, 6},
        {99.95f, true, 9995000, 1},       // 99.9499969...
        {0.1f, true, 1000000, -1},        // 0.100000001...
        {1e-20f, true, 1000000, -20},     // 9.99999968e-21: the carry moves the exponent
        {3.0f, true, 3000000, 0},
        {1e29f, true, 1000000, 29},
        {1e30f, false, 0, 0},
        {1e-21f, false, 0, 0},
        {0.0f, false, 0, 0},
        {std::numeric_limits<float>::max(), false, 0, 0},
        {std::numeric_limits<float>::infinity(), false, 0, 0},
    };
    for (const Case& c : cases) {
        uint32_t digits = 0;
        int exponent = 0;
        ASSERT_EQ(Format::SevenDigits(c.v, digits, exponent), c.served) << c.v;
        if (!c.served) continue;
        EXPECT_EQ(digits, c.digits) << c.v;
        EXPECT_EQ(exponent, c.exponent) << c.v;
    }
    EXPECT_EQ(Format::Str("{0}", 1e-20f), "1E-20");
    EXPECT_EQ(Format::Str("{0:F1}", 1234567.5f), "1234568.0");

    int mismatches = 0;
    for (uint32_t bits = 0x1E3CE508u; bits < 0x7149F2CAu; bits += 9973u) {
        const float v = std::bit_cast<float>(bits);
        uint32_t digits = 0;
        int exponent = 0;
        ASSERT_TRUE(Format::SevenDigits(v, digits, exponent)) << v;
        const std::string expected(Format::ScientificText(v, 6).view());
        const std::string got = fmt::format("{}.{:06d}e{:+03d}", digits / 1000000, digits % 1000000, exponent);
        if (got != expected && ++mismatches <= 5) ADD_FAILURE() << fmt::format("{:a}", v) << ": the text path writes " << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

// The same characters as fmt's "{:.6e}" and "{:.14e}" over floats spread across every exponent (normal,
// subnormal, the largest) and over doubles of arbitrary bits.
TEST(Format, ScientificTextMatchesFmtAcrossTheRange) {
    std::vector<double> values;
    for (uint32_t bits = 1; bits < 0x7F800000u; bits += 40013u) values.push_back(std::bit_cast<float>(bits));
    for (float f : {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                    std::numeric_limits<float>::denorm_min(), 16777215.0f, 16777216.0f, 0.1f, 99.95f, 9999.95f, 1e-5f})
        values.push_back(f);
    uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        double d = std::bit_cast<double>(state >> 1);  // positive, any exponent
        if (std::isfinite(d)) values.push_back(d);
    }
    for (double d : {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(), 1e15, 1e16})
        values.push_back(d);
    int mismatches = 0;
    for (double v : values) {
        for (int decimals : {6, 14}) {
            const std::string expected = fmt::format("{:.{}e}", v, decimals);
            if (Format::ScientificText(v, decimals).view() != expected && ++mismatches <= 5)
                ADD_FAILURE() << fmt::format("{:a}", v) << " with " << decimals << " decimals: fmt writes " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
}
