/*
 * Checks how C++ values turn into JSON text and back. Sample enumerations and records are declared
 * through the codec macros, then written with ToJsonText and read with FromJsonText, often by way
 * of the Read and ReadError helpers. The direct-read tests hold the reader that works straight
 * from the text against the one that first builds a Json tree, which settles what the direct one
 * leaves. The last test keeps two KeptJsonText objects alive over a list of changes and compares
 * what they append with freshly written text, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "codec/CodecFixtures.h"
#include "codec/Json.h"
#include "codec/JsonKept.h"
#include "codec/Utf8.h"

// Enumerations and records the way the game declares them: in a namespace, in the global namespace and
// inside a class.
namespace wire {

// Each X entry gives a member's name and value. The names are the JSON spelling too, so renaming
// one changes the texts written and accepted.
#define E_RESULT(X) X(OK, 0) X(NotFound, 1) X(ERROR, 2) X(NONE, 3)
CODEC_ENUM(eResult, int, E_RESULT)

// Sparse and negative values, an alias, a 64-bit underlying type.
#define E_SPARSE(X) X(Low, -40) X(Zero, 0) X(Alias, 0) X(High, 1000000) X(Top, 9007199254740993)
CODEC_ENUM(eSparse, std::int64_t, E_SPARSE)

struct Reward {
    // The default amount is 1 rather than 0 so that tests can tell a member missing from the text
    // from one read as zero.
    eResult result = eResult::OK;
    std::int64_t amount = 1;
    CODEC_RECORD(Reward, result, amount)
};

// Text kept as "major.minor" rather than as an object.
struct Version {
    int major = 0, minor = 0;
    CODEC_RECORD(Version, major, minor)  // the custom mapping below wins
};
// Must stay the mirror of codecRead below: {2, 3} is written as the text "2.3", which reads back
// as the same two numbers.
inline void codecWrite(codec::Json& out, const Version& v) {
    out = std::to_string(v.major) + "." + std::to_string(v.minor);
}
inline bool codecRead(const codec::Json& in, Version& v, std::string& error) {
    // The type check has to come first, because get_ref to a string is only valid on a string
    // value. sscanf must then fill both numbers; "two" fills none and is refused.
    if (!in.is_string() || std::sscanf(in.get_ref<const std::string&>().c_str(), "%d.%d", &v.major, &v.minor) != 2) {
        // Only the reason is given here. The caller adds the path, so a failing member reads
        // "version: expected a version text".
        error = "expected a version text";
        return false;
    }
    return true;
}

}  // namespace wire

// The one-byte underlying type sets the range for numbers in the text: 256 for a member of this
// type is an error even though unnamed values such as 9 are accepted.
#define E_STAGE(X) X(Forest, 0) X(IceKingdom, 1) X(Hellfire, 2)
CODEC_ENUM(eJsonStageMode, std::uint8_t, E_STAGE)

struct JsonEnumHolder {
#define E_STATE(X) X(Idle, 0) X(Move, 1) X(Attack, 2)
    CODEC_ENUM_IN_CLASS(eUnitState, int, E_STATE)
};

namespace {

using codec::Json;
using wire::eResult;
using wire::eSparse;

// Every member kind the mapping supports.
struct Everything {
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    short i16 = 0;
    int i32 = 0;
    unsigned u32 = 0;
    long long i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    eResult result = eResult::OK;
    eJsonStageMode mode = eJsonStageMode::Forest;
    JsonEnumHolder::eUnitState state = JsonEnumHolder::eUnitState::Idle;
    wire::Reward reward;
    std::vector<wire::Reward> rewards;
    // std::vector<bool> hands out proxy objects instead of bool references, so it is a separate
    // case from the other lists.
    std::vector<bool> bits;
    std::vector<std::vector<int>> grid;
    std::map<std::string, int> counts;
    // JSON object keys are texts, so an enum key travels as its name ("Hellfire") and a numeric
    // key as digits ("-3").
    std::map<eJsonStageMode, std::int64_t> byMode;
    std::map<int, std::string> byNumber;
    // From here to unique are the members that can be empty. They are written as null when empty,
    // and a null in the text empties them, unlike the plain members above.
    std::optional<std::string> note;
    std::optional<int> maybe;
    std::shared_ptr<wire::Reward> shared;
    std::unique_ptr<wire::Reward> unique;
    wire::Version version;
    Json raw;
    // This list, not the declarations above, decides what is mapped and in which order it is
    // written. The expected text in MembersInDeclarationOrderCompact follows it, so a new member
    // must be added in both places.
    CODEC_RECORD(Everything, flag, i8, u8, i16, i32, u32, i64, u64, f, d, text, result, mode, state, reward, rewards,
                 bits, grid, counts, byMode, byNumber, note, maybe, shared, unique, version, raw)
};

struct Base {
    int no = 0;
    std::string userID;
    CODEC_RECORD(Base, no, userID)
};
struct Derived : Base {
    int day = 7;
    // Naming the base puts its members in front: no, userID, then day.
    CODEC_RECORD_DERIVED(Derived, Base, day)
};
struct Behaviour : Base {  // adds behaviour only: maps as its base
    int Twice() const { return no * 2; }
};

// Reads into a value-initialised T, so members absent from the text hold their constructor
// defaults. A failed read is reported but does not stop the test, and the value is returned either
// way.
template <class T>
T Read(const std::string& text) {
    T value{};
    std::string error;
    EXPECT_TRUE(codec::FromJsonText(text, value, &error)) << error;
    return value;
}

// The value is the caller's own, so that after the refusal the caller can check it was left alone.
template <class T>
std::string ReadError(const std::string& text, T& value) {
    std::string error;
    EXPECT_FALSE(codec::FromJsonText(text, value, &error)) << text;
    return error;
}

// ---- Enumerations -------------------------------------------------------------------------------------

TEST(CodecEnum, NamesAndParsingInEveryScope) {
    EXPECT_EQ(codec::EnumName(eResult::NotFound), "NotFound");
    EXPECT_EQ(codec::EnumName(eJsonStageMode::Hellfire), "Hellfire");
    EXPECT_EQ(codec::EnumName(JsonEnumHolder::eUnitState::Attack), "Attack");
    // 17 and -1 lie on either side of the declared range 0 to 3. A value without a name gives an
    // empty text, not an error.
    EXPECT_EQ(codec::EnumName(static_cast<eResult>(17)), "");
    EXPECT_EQ(codec::EnumName(static_cast<eResult>(-1)), "");

    eResult r = eResult::OK;
    EXPECT_TRUE(codec::EnumParse("NONE", r));
    EXPECT_EQ(r, eResult::NONE);
    EXPECT_FALSE(codec::EnumParse("none", r));  // names are exact
    EXPECT_FALSE(codec::EnumParse("", r));
    // Digits are no name, even though NONE has the value 3. Numbers are accepted when a JSON value
    // is read, not here.
    EXPECT_FALSE(codec::EnumParse("3", r));
    // The three refused texts left r at the value parsed before them.
    EXPECT_EQ(r, eResult::NONE);

    EXPECT_EQ(codec::EnumCount<eResult>(), 4u);
    EXPECT_EQ(codec::EnumValues<eJsonStageMode>(),
              (std::vector<eJsonStageMode>{eJsonStageMode::Forest, eJsonStageMode::IceKingdom, eJsonStageMode::Hellfire}));
}

TEST(CodecEnum, SparseValuesAndAliases) {
    EXPECT_EQ(codec::EnumName(eSparse::Low), "Low");
    EXPECT_EQ(codec::EnumName(eSparse::Alias), "Zero");  // first declared name of a value
    // Top is 2^53 + 1, which a double would round to 9007199254740992, so the lookup must stay in
    // integers.
    EXPECT_EQ(codec::EnumName(eSparse::Top), "Top");
    // 1 falls into the gap between Zero and High, and -41 lies just below the lowest member.
    EXPECT_EQ(codec::EnumName(static_cast<eSparse>(1)), "");
    EXPECT_EQ(codec::EnumName(static_cast<eSparse>(-41)), "");
    eSparse s{};
    EXPECT_TRUE(codec::EnumParse("Alias", s));
    EXPECT_EQ(s, eSparse::Zero);
    // Counts declared names, so Alias is included although it shares its value with Zero: five
    // names for four values.
    EXPECT_EQ(codec::EnumCount<eSparse>(), 5u);
}

TEST(CodecEnum, ThreeHundredMembers) {
    using codec_fixture::eBigEnum;
    ASSERT_EQ(codec::EnumCount<eBigEnum>(), 300u);
    const auto& values = codec::EnumValues<eBigEnum>();
    // Values run 0, 3, 6 up to 897, so a member's value is never its index except for the first,
    // and i * 3 + 1 below always hits a gap.
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(static_cast<int>(values[i]), i * 3);
        std::string name = "Member" + std::to_string(i);
        EXPECT_EQ(codec::EnumName(values[i]), name);
        eBigEnum parsed{};
        EXPECT_TRUE(codec::EnumParse(name, parsed));
        EXPECT_EQ(parsed, values[i]);
        EXPECT_EQ(codec::EnumName(static_cast<eBigEnum>(i * 3 + 1)), "");
    }
}

// ---- Writing ------------------------------------------------------------------------------------------

TEST(CodecJsonWrite, MembersInDeclarationOrderCompact) {
    Everything e;
    e.flag = true;
    e.i8 = -5;
    e.u8 = 200;
    // A float is written with the digits a float needs. Widened to double first, it would come out
    // as 0.10000000149011612 instead of 0.1.
    e.f = 0.1f;
    e.d = 0.1;
    e.text = "한국어 \"q\"\n";
    e.result = eResult::NotFound;
    e.state = JsonEnumHolder::eUnitState::Move;
    e.rewards = {{eResult::ERROR, 2}};
    e.bits = {true, false};
    e.grid = {{1, 2}, {}};
    // Given as b, a but written as a, b, because std::map iterates in key order.
    e.counts = {{"b", 2}, {"a", 1}};
    e.byMode = {{eJsonStageMode::Hellfire, 5}};
    e.byNumber = {{-3, "x"}};
    e.maybe = 4;
    e.shared = std::make_shared<wire::Reward>();
    e.version = {2, 3};
    // The tree keeps its keys in the order parsed, so z stays in front of a in the expected text,
    // unlike the sorted map above.
    e.raw = Json::parse(R"({"z":1,"a":[true,null]})");
    // Members not set above, such as i16 and mode, appear with their defaults: the writer leaves
    // nothing out, and empty optionals and pointers show up as null.
    EXPECT_EQ(codec::ToJsonText(e),
              R"({"flag":true,"i8":-5,"u8":200,"i16":0,"i32":0,"u32":0,"i64":0,"u64":0,"f":0.1,"d":0.1,)"
              R"("text":"한국어 \"q\"\n","result":"NotFound","mode":"Forest","state":"Move",)"
              R"("reward":{"result":"OK","amount":1},"rewards":[{"result":"ERROR","amount":2}],"bits":[true,false],)"
              R"("grid":[[1,2],[]],"counts":{"a":1,"b":2},"byMode":{"Hellfire":5},"byNumber":{"-3":"x"},)"
              R"("note":null,"maybe":4,"shared":{"result":"OK","amount":1},"unique":null,"version":"2.3",)"
              R"("raw":{"z":1,"a":[true,null]}})");
}

TEST(CodecJsonWrite, DerivedRecordsRepeatTheBaseFirst) {
    Derived d;
    d.no = 3;
    d.userID = "dev";
    EXPECT_EQ(codec::ToJsonText(d), R"({"no":3,"userID":"dev","day":7})");
    Behaviour b;
    b.no = 4;
    EXPECT_EQ(codec::ToJsonText(b), R"({"no":4,"userID":""})");
    // The same base-first order must hold when the record is an element of a list, here one left
    // at its defaults.
    EXPECT_EQ(codec::ToJsonText(std::vector<Derived>(1)), R"([{"no":0,"userID":"","day":7}])");
}

TEST(CodecJsonWrite, UnnamedEnumValuesAsNumbers) {
    wire::Reward r;
    // 42 has no declared name, so it is written as a bare number and must come back as the same
    // unnamed value.
    r.result = static_cast<eResult>(42);
    EXPECT_EQ(codec::ToJsonText(r), R"({"result":42,"amount":1})");
    EXPECT_EQ(Read<wire::Reward>(codec::ToJsonText(r)).result, static_cast<eResult>(42));
    // A 64-bit enum value that a double cannot hold travels as digits, and comes back.
    std::vector<eSparse> v{static_cast<eSparse>(9007199254740995)};
    // The value is 2^53 + 3. The nearest doubles are 9007199254740994 and 9007199254740996, so a
    // JSON number could lose it in a reader that uses doubles.
    EXPECT_EQ(codec::ToJsonText(v), R"(["9007199254740995"])");
    EXPECT_EQ(Read<std::vector<eSparse>>(codec::ToJsonText(v)), v);
}

TEST(CodecJsonWrite, SixtyFourBitDigitStringsAtTheDoubleLimit) {
    // Up to 2^53 a double holds each integer; beyond it the spacing is 2, so odd values fall
    // between two doubles.
    constexpr std::int64_t p53 = std::int64_t{1} << 53;
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The deciding question is whether a double holds the value exactly, not how large it is. The
    // minimum, -2^63, is a power of two and stays a number, while the maximum, 2^63 - 1, would
    // round to 2^63 and is written as a digit string.
    const Case cases[] = {
        {p53, "9007199254740992"},
        {p53 + 1, "\"9007199254740993\""},
        {p53 + 2, "9007199254740994"},  // a double holds it exactly
        {-p53, "-9007199254740992"},
        {-p53 - 1, "\"-9007199254740993\""},
        {std::numeric_limits<std::int64_t>::max(), "\"9223372036854775807\""},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        std::vector<std::int64_t> v{c.value};
        EXPECT_EQ(codec::ToJsonText(v), std::string("[") + c.text + "]") << c.value;
        EXPECT_EQ(Read<std::vector<std::int64_t>>(codec::ToJsonText(v)), v);
    }
    // The same rule for unsigned values: 2^64 - 1 would round up to 2^64, so it is quoted, while 5
    // stays a number.
    std::vector<std::uint64_t> u{std::numeric_limits<std::uint64_t>::max(), (std::uint64_t{1} << 53) + 1, 5};
    EXPECT_EQ(codec::ToJsonText(u), R"(["18446744073709551615","9007199254740993",5])");
    EXPECT_EQ(Read<std::vector<std::uint64_t>>(codec::ToJsonText(u)), u);
    // 32-bit members are always numbers.
    EXPECT_EQ(codec::ToJsonText(std::vector<int>{std::numeric_limits<int>::min()}), "[-2147483648]");
}

TEST(CodecJsonWrite, FloatsShortestAndExact) {
    struct Case {
        float value;
        const char* text;
    };
    // Each text is the shortest that reads back to the same float: 1/3 needs the eight digits
    // 0.33333334. Whole values keep ".0", and the sign of minus zero is kept.
    const Case cases[] = {{0.1f, "0.1"},          {1.0f / 3.0f, "0.33333334"}, {16777216.0f, "16777216.0"},
                          {-0.0f, "-0.0"},        {1e-10f, "1e-10"},          {3.4028235e38f, "3.4028235e+38"},
                          {1.17549435e-38f, "1.1754944e-38"}, {2.5f, "2.5"}};
    for (const Case& c : cases) EXPECT_EQ(codec::ToJsonText(c.value), c.text);
    EXPECT_EQ(codec::ToJsonText(0.1), "0.1");
    EXPECT_EQ(codec::ToJsonText(1e300), "1e+300");
    EXPECT_EQ(codec::ToJsonText(5e-324), "5e-324");
    // JSON has no number for NaN, so null stands in for it.
    EXPECT_EQ(codec::ToJsonText(std::numeric_limits<double>::quiet_NaN()), "null");

    // Every text read back gives the very same bits.
    std::mt19937 rng(11);
    // The fixed seed makes each run use the same patterns. Random bits, rather than random values,
    // spread the samples over all exponents, including very small numbers.
    for (int i = 0; i < 20000; ++i) {
        float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        double d = std::bit_cast<double>((static_cast<std::uint64_t>(rng()) << 32) | rng());
        // Infinities and NaN are skipped because no JSON number can carry them back.
        if (!std::isfinite(f) || !std::isfinite(d)) continue;
        // The bits are compared because == would accept 0.0 where -0.0 was written.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(Read<float>(codec::ToJsonText(f))), std::bit_cast<std::uint32_t>(f))
            << codec::ToJsonText(f);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(Read<double>(codec::ToJsonText(d))), std::bit_cast<std::uint64_t>(d))
            << codec::ToJsonText(d);
    }
}

TEST(CodecJsonWrite, InvalidUtf8IsReplacedNotThrown) {
    struct Case {
        std::string in, out;
    };
    // Literals such as "a\xFF" "b" are split because b is itself a hex digit and would otherwise
    // be taken into the escape.
    const Case cases[] = {
        {"ok\xC3\xA9", "\"ok\xC3\xA9\""},                 // é stays
        {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\""},            // stray byte
        {"\xE2\x82", "\"\xEF\xBF\xBD\""},                   // truncated sequence, one replacement
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},       // overlong form
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // surrogate
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},     // 4-byte sequence stays
        {std::string("\x01\x1F\x7F", 3), "\"\\u0001\\u001f\x7F\""},
        {"{\"a\":\"b\\c\"}\n", "\"{\\\"a\\\":\\\"b\\\\c\\\"}\\n\""},  // a part's text inside the record
    };
    for (const Case& c : cases) EXPECT_EQ(codec::ToJsonText(c.in), c.out);
    // Long texts (a save part inside the record) are written in pieces: each case 300 times over, so the
    // writer's buffer fills up next to every kind of sequence.
    for (const Case& c : cases) {
        std::string in, out = "\"";
        for (int i = 0; i < 300; ++i) {
            in += c.in;
            // Drops the quotes around the expected text, so that the 300 copies join inside a
            // single pair: one quote opens out above and the other is added in the comparison.
            // Repeating is valid since no case starts with a continuation byte that could complete
            // the sequence before it.
            out += c.out.substr(1, c.out.size() - 2);
        }
        EXPECT_EQ(codec::ToJsonText(in), out + "\"") << c.in;
    }
    // The output is always text that parses.
    Json back;
    // The two bad bytes must have been replaced, or the parser would refuse the text as invalid
    // UTF-8.
    EXPECT_TRUE(codec::ParseJson(codec::ToJsonText(std::string("x\xFF\xFEy")), back));
}

// The entry check for texts from outside replaces exactly what the writer replaces, and keeps the rest.
TEST(CodecUtf8, IllFormedPartsBecomeTheReplacementCharacter) {
    struct Case {
        std::string in, out;
    };
    // Zero bytes are valid text and must survive. The explicit length 3 is needed because a string
    // built from the bare literal would end at the zero.
    const Case cases[] = {
        {"", ""},
        {"보상 A", "보상 A"},
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},                          // stray byte
        {"\xE2\x82", "\xEF\xBF\xBD"},                                // cut-short sequence: one
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                   // overlong form: one per byte
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
        {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codec::WellFormedUtf8(c.in), c.out) << c.in;
        // What the writer makes of the checked text and of the raw one is the same.
        EXPECT_EQ(codec::ToJsonText(codec::WellFormedUtf8(c.in)), codec::ToJsonText(c.in)) << c.in;
    }
}

// ---- Reading ------------------------------------------------------------------------------------------

TEST(CodecJsonRead, RoundTripOfEveryKind) {
    // Values sit at the ends of their ranges where a conversion through a narrower or signed type
    // would show, for example -128, 255 and 4000000000.
    Everything e;
    e.flag = true;
    e.i8 = -128;
    e.u8 = 255;
    e.i16 = -32768;
    e.i32 = -7;
    e.u32 = 4000000000u;
    e.i64 = -(std::int64_t{1} << 60);
    // Above the signed 64-bit maximum of 9223372036854775807, so it cannot pass through a signed
    // integer. A double cannot hold it exactly either, so it travels as a digit string.
    e.u64 = 12345678901234567890ull;
    e.f = 1.3f;
    e.d = -2.5e-9;
    e.text = "ünï";
    e.result = eResult::NONE;
    e.mode = eJsonStageMode::IceKingdom;
    e.reward = {eResult::ERROR, 9};
    e.rewards = {{}, {eResult::NotFound, -1}};
    e.bits = {false, true, true};
    e.grid = {{}, {3}};
    e.counts = {{"x", 1}};
    // The key 9 has no name, so it is written as "9" and must be read back as a number.
    e.byMode = {{eJsonStageMode::Forest, 1}, {static_cast<eJsonStageMode>(9), 2}};
    e.byNumber = {{10, "ten"}};
    // An empty text is not the same as no text. It must come back as an optional holding "", not
    // as an empty optional.
    e.note = "";
    e.unique = std::make_unique<wire::Reward>(wire::Reward{eResult::OK, 77});
    e.version = {1, 9};
    e.raw = {1, "two"};

    const std::string text = codec::ToJsonText(e);
    Everything back = Read<Everything>(text);
    // Comparing texts covers all the members at once without needing an equality operator for the
    // record.
    EXPECT_EQ(codec::ToJsonText(back), text);
    // The text comparison would miss a value already damaged while writing, since both texts would
    // agree. These checks go back to the original values.
    EXPECT_EQ(back.u64, e.u64);
    EXPECT_EQ(back.i64, e.i64);
    EXPECT_EQ(back.f, 1.3f);
    EXPECT_EQ(back.byMode.at(static_cast<eJsonStageMode>(9)), 2);
    ASSERT_TRUE(back.unique);
    EXPECT_EQ(back.unique->amount, 77);
    EXPECT_FALSE(back.shared);
    EXPECT_EQ(back.note, std::optional<std::string>(""));
}

TEST(CodecJsonRead, MissingKeepUnknownIgnoredOrderFree) {
    Derived d;
    d.userID = "kept";
    d.day = 3;
    std::string error;
    // The text names day before no, adds two unknown keys and leaves out userID, so one read
    // covers all three rules.
    ASSERT_TRUE(codec::FromJsonText(R"({"extra":{"deep":[1,2]},"day":9,"no":5,"other":null})", d, &error)) << error;
    EXPECT_EQ(d.no, 5);
    EXPECT_EQ(d.userID, "kept");
    EXPECT_EQ(d.day, 9);

    wire::Reward r = Read<wire::Reward>("{}");
    EXPECT_EQ(r.amount, 1);  // the constructor's default
    // A zero in the text is a value like any other and replaces the default of 1.
    EXPECT_EQ(Read<wire::Reward>(R"({"amount":0})").amount, 0);
}

TEST(CodecJsonRead, NullKeepsPlainMembersAndEmptiesNullables) {
    // Members are set away from their defaults first, so a null that reset a plain member would
    // show.
    Everything e;
    e.i32 = 5;
    e.text = "t";
    e.f = 2;
    e.flag = true;
    e.result = eResult::ERROR;
    e.rewards.resize(2);
    e.note = "n";
    e.maybe = 1;
    e.shared = std::make_shared<wire::Reward>();
    std::string error;
    // Null is accepted for each kind here, including the nested reward, and is not a type error.
    ASSERT_TRUE(codec::FromJsonText(R"({"i32":null,"text":null,"f":null,"flag":null,"result":null,"rewards":null,)"
                                    R"("note":null,"maybe":null,"shared":null,"reward":null})",
                                    e, &error))
        << error;
    EXPECT_EQ(e.i32, 5);
    EXPECT_EQ(e.text, "t");
    EXPECT_EQ(e.f, 2);
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.result, eResult::ERROR);
    EXPECT_EQ(e.rewards.size(), 2u);
    EXPECT_FALSE(e.note);
    EXPECT_FALSE(e.maybe);
    EXPECT_FALSE(e.shared);
}

struct Season {
    // Starts with seven entries so that the result tells the cases apart: replacing with [4,5]
    // gives two entries, appending would give nine and overwriting in place would leave seven.
    std::vector<int> seasonCount = std::vector<int>(7, 0);
    CODEC_RECORD(Season, seasonCount)
};

TEST(CodecJsonRead, ArraysAreReplacedNotAppended) {
    EXPECT_EQ(Read<Season>(R"({"seasonCount":[4,5]})").seasonCount, (std::vector<int>{4, 5}));
}

TEST(CodecJsonRead, IntegersAcceptNumbersAndDigitStrings) {
    struct Case {
        const char* text;
        std::int64_t want;
    };
    // A number with a fraction part is accepted when the fraction is zero. Digit strings are read
    // as decimal, so "007" is 7.
    const Case cases[] = {{"[12]", 12},           {"[\"12\"]", 12},   {"[\"-7\"]", -7},
                          {"[3.0]", 3},           {"[-0.0]", 0},      {"[\"007\"]", 7},
                          {"[\"9223372036854775807\"]", std::numeric_limits<std::int64_t>::max()}};
    for (const Case& c : cases) EXPECT_EQ(Read<std::vector<std::int64_t>>(c.text).at(0), c.want) << c.text;
}

TEST(CodecJsonRead, WrongTypesNameTheMemberPath) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The path joins members with dots, list positions as [1] and map keys as ["a"]. An error at
    // the top level has no path. Exponents and spaces are refused inside digit strings, although
    // the writer of a plain JSON number may use an exponent.
    const Case cases[] = {
        {R"({"i32":"12x"})", "i32: expected an integer, got the text \"12x\""},
        {R"({"i32":"1e3"})", "i32: expected an integer, got the text \"1e3\""},
        {R"({"i32":" 1"})", "i32: expected an integer, got the text \" 1\""},
        {R"({"i32":""})", "i32: expected an integer, got the text \"\""},
        {R"({"i32":1.5})", "i32: expected an integer, got 1.5"},
        {R"({"i32":true})", "i32: expected an integer, got a boolean"},
        {R"({"i32":[1]})", "i32: expected an integer, got an array"},
        {R"({"i8":128})", "i8: 128 is out of range for a signed 8-bit integer"},
        {R"({"u8":-1})", "u8: -1 is out of range for an unsigned 8-bit integer"},
        {R"({"u32":"4294967296"})", "u32: \"4294967296\" is out of range for an unsigned 32-bit integer"},
        {R"({"i64":"9223372036854775808"})", "i64: \"9223372036854775808\" is out of range for a signed 64-bit integer"},
        {R"({"i64":1e19})", "i64: 1e+19 is out of range for a signed 64-bit integer"},
        {R"({"u64":-1})", "u64: -1 is out of range for an unsigned 64-bit integer"},
        {R"({"f":1e39})", "f: number 1e+39 is out of range for a float"},
        {R"({"d":"1.5"})", "d: expected a number, got a string"},
        {R"({"flag":1})", "flag: expected true or false, got an integer"},
        {R"({"text":5})", "text: expected a string, got an integer"},
        {R"({"result":"Missing"})", "result: unknown member name \"Missing\""},
        {R"({"result":true})", "result: expected a member name, got a boolean"},
        {R"({"mode":256})", "mode: 256 is out of range for an unsigned 8-bit integer"},
        {R"({"reward":[1]})", "reward: expected an object, got an array"},
        {R"({"reward":{"amount":"x"}})", "reward.amount: expected an integer, got the text \"x\""},
        {R"({"rewards":[{},{"result":"Bad"}]})", "rewards[1].result: unknown member name \"Bad\""},
        {R"({"rewards":{}})", "rewards: expected an array, got an object"},
        {R"({"grid":[[1],[2,"z"]]})", "grid[1][1]: expected an integer, got the text \"z\""},
        {R"({"counts":{"a":"b"}})", "counts[\"a\"]: expected an integer, got the text \"b\""},
        {R"({"byMode":{"Jungle":1}})", "byMode[\"Jungle\"]: invalid key"},
        {R"({"byNumber":{"1x":"a"}})", "byNumber[\"1x\"]: invalid key"},
        {R"({"note":3})", "note: expected a string, got an integer"},
        {R"({"shared":{"amount":[]}})", "shared.amount: expected an integer, got an array"},
        {R"({"version":"two"})", "version: expected a version text"},
        {R"([])", "expected an object, got an array"},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so nothing from an earlier read can affect the error.
        Everything e;
        EXPECT_EQ(ReadError(c.text, e), c.error);
    }
}

TEST(CodecJsonRead, FailedReadLeavesTheRecordAsItWas) {
    Derived d;
    d.userID = "mine";
    // no and userID are valid and come before the bad day, yet neither may reach d. A change to
    // the reader must keep the target untouched until the whole text has been accepted.
    EXPECT_EQ(ReadError(R"({"no":5,"userID":"other","day":"x"})", d), "day: expected an integer, got the text \"x\"");
    EXPECT_EQ(d.no, 0);
    EXPECT_EQ(d.userID, "mine");
    std::vector<wire::Reward> list(3);
    // The first entry is fine and the second fails. The list must keep its three entries, and the
    // first its amount of 1 rather than the 4 already read.
    EXPECT_EQ(ReadError(R"([{"amount":4},{"amount":false}])", list), "[1].amount: expected an integer, got a boolean");
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].amount, 1);
}

TEST(CodecJsonRead, EnumsAcceptNamesAndNumbers) {
    EXPECT_EQ(Read<wire::Reward>(R"({"result":"ERROR"})").result, eResult::ERROR);
    EXPECT_EQ(Read<wire::Reward>(R"({"result":2})").result, eResult::ERROR);
    // An unnamed number is kept as it is, whereas an unknown name is an error, since there is no
    // value to give it.
    EXPECT_EQ(Read<wire::Reward>(R"({"result":99})").result, static_cast<eResult>(99));
}

TEST(CodecJsonRead, WideRecordsAndParseFailuresNeverThrow) {
    codec_fixture::WideRecord w;
    w.m119 = -1;
    w.m0 = 5;
    const std::string text = codec::ToJsonText(w);
    // rfind with position 0 looks for a match at the start only, which makes it a starts-with
    // test.
    EXPECT_EQ(text.rfind("{\"m0\":5,\"m1\":1,", 0), 0u);
    EXPECT_NE(text.find(",\"m119\":-1}"), std::string::npos);
    codec_fixture::WideRecord back;
    // Moved away from the -1 in the text, so the check below proves the last member was read.
    back.m119 = 0;
    ASSERT_TRUE(codec::FromJsonText(text, back));
    EXPECT_EQ(back.m119, -1);
    EXPECT_EQ(back.m0, 5);

    // The 100000 open brackets would exhaust the stack of a parser that recursed without a depth
    // limit. They must end in an ordinary error like the other texts.
    const std::string bad[] = {"",
                               "{",
                               R"({"m0":})",
                               R"({"m0":1}x)",
                               "{\"m0\":\"\xFF\"}",
                               std::string(100000, '['),
                               "nul",
                               R"({"m0":1,})"};
    for (const std::string& text : bad) {
        codec_fixture::WideRecord r;
        std::string error;
        // Only the first 20 characters are printed, which keeps the bracket case from flooding the
        // output.
        EXPECT_FALSE(codec::FromJsonText(text, r, &error)) << text.substr(0, 20);
        EXPECT_EQ(error.rfind("invalid JSON: ", 0), 0u) << error;
        EXPECT_EQ(r.m3, 3);
    }
}

// ---- Reading straight from the text ----------------------------------------------------------------

// The tree's reading of a text: what the direct reader must give wherever it takes a text.
template <class T>
bool ReadThroughTree(const std::string& text, T& value) {
    Json tree;
    return codec::ParseJson(text, tree) && codec::FromJson(tree, value);
}

// Takes the text directly only where the tree reads it, to the same value; a text it leaves goes to the tree.
template <class T>
bool DirectAgreesWithTree(const std::string& text) {
    // Both values start from the same defaults, so a member that only one reader fills shows up as
    // a difference.
    T direct{}, tree{};
    // A false result is not yet a refusal: FromJsonText then tries the tree. That is why only a
    // text taken directly is compared.
    const bool took = codec::detail::ReadWholeText(text, direct);
    const bool treeRead = ReadThroughTree(text, tree);
    EXPECT_TRUE(!took || treeRead) << "read directly what the tree refuses: " << text;
    if (took && treeRead) {
        // Compared as written text, so the helper works for types without an equality operator.
        EXPECT_EQ(codec::ToJsonText(direct), codec::ToJsonText(tree)) << text;
    }
    return took;
}

TEST(CodecJsonDirectRead, SameValuesAsTheTreeAndOnlyWhereTheTreeReads) {
    struct Case {
        std::string text;
        bool direct;  // taken without the tree
    };
    // Repeated keys go to the tree, including "1" and "01", which are the same number as map keys.
    // Nesting is accepted to 512 levels: 511 arrays plus the outer object pass, 512 arrays plus
    // the object do not. The text built with length 10 includes the zero byte after the closing
    // brace and is refused for it.
    const Case cases[] = {
        {R"({"flag":true,"i8":-128,"u8":255,"i16":-32768,"i32":-7,"u32":4000000000,"i64":"-9223372036854775808",)"
         R"("u64":"18446744073709551615","f":1.3,"d":-2.5e-9,"text":"ünï","result":"NONE","mode":1,"state":"Attack",)"
         R"("reward":{"result":"ERROR","amount":9},"rewards":[{},{"amount":-1}],"bits":[false,true],)"
         R"("grid":[[],[3]],"counts":{"x":1},"byMode":{"Forest":1,"9":2},"byNumber":{"10":"ten"},"note":"",)"
         R"("maybe":4,"shared":{"amount":5},"unique":null,"version":"1.9","raw":[1,"two",{"a":{}}]})",
         true},
        {" \n\t{ \"i32\" : 5 , \"text\" :\r\"a\" } \n", true},
        {R"({"text":"q\"b\\s\/\b\f\n\r\t"})", true},
        {R"({"text":"\u00e9\u20AC\ud83d\ude00\u0000x"})", true},
        {"{\"text\":\"\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80\"}", true},
        {R"({"d":-0,"f":-0.0,"i32":-0})", true},
        {R"({"d":18446744073709551616,"f":1e-30,"i64":-9223372036854775808})", true},
        {R"({"note":null,"shared":null,"i32":null,"reward":null,"rewards":null,"result":null})", true},
        {R"({"unknown":{"deep":[1,2.5e3,"x",true,null,{}]},"i32":2,"later":-1})", true},
        {R"({"raw":{"a":1,"a":2}})", true},  // the raw tree's own rule for a repeated key
        {"null", true},
        {"{}", true},
        // left to the tree, which reads them
        {R"({"i32":1,"i32":2})", false},
        {R"({"reward":{"amount":1},"reward":{"result":"ERROR"}})", false},
        {R"({"byNumber":{"1":"a","01":"b"}})", false},
        {R"({"i32":3.0})", false},
        {"\xEF\xBB\xBF{}", false},
        // refused by both
        {R"({"u64":18446744073709551616})", false},
        {R"({"d":1e400})", false},
        {R"({"f":3.5e38})", false},
        {R"({"i8":128})", false},
        {R"({"result":"Unknown"})", false},
        {R"({"text":"\ud83d"})", false},
        {R"({"text":"\ude00"})", false},
        {R"({"text":"\x"})", false},
        {"{\"text\":\"\x01\"}", false},
        {"{\"text\":\"\xC3\x28\"}", false},
        {"{\"text\":\"\xED\xA0\x80\"}", false},
        {R"({"i32":01})", false},
        {R"({"i32":1.})", false},
        {R"({"i32":-})", false},
        {R"({"version":"x"})", false},
        {R"({"unknown":[1,]})", false},
        {R"({"unknown":tru})", false},
        {"{} x", false},
        {"", false},
        {std::string("{\"i32\":1}\0", 10), false},
        {"{\"raw\":" + std::string(512, '[') + std::string(512, ']') + "}", false},
        {"{\"unknown\":" + std::string(511, '[') + std::string(511, ']') + "}", true},
    };
    for (const Case& c : cases) EXPECT_EQ(DirectAgreesWithTree<Everything>(c.text), c.direct) << c.text;
}

TEST(CodecJsonDirectRead, NoCutOfATextReadsOtherwiseThanTheTree) {
    const std::string texts[] = {
        R"({"i64":"-12","f":0.25,"text":"a\"\u00e9b","rewards":[{"result":2,"amount":-3}],"byMode":{"Hellfire":7},)"
        R"("maybe":null,"raw":{"k":[true,false]},"version":"2.3","unknown":{"x":[1e2]}})",
        "[1,-2,3.5e1]",
    };
    // Runs from the empty text to the full one. Both texts close their outer bracket with the last
    // character, so only the full length may be taken.
    for (const std::string& text : texts)
        for (std::size_t n = 0; n <= text.size(); ++n) {
            const std::string cut = text.substr(0, n);
            // The first character tells which type fits the text: an object is read as the record,
            // an array as a list of doubles.
            if (text[0] == '{')
                EXPECT_EQ(DirectAgreesWithTree<Everything>(cut), n == text.size()) << cut;
            else
                EXPECT_EQ(DirectAgreesWithTree<std::vector<double>>(cut), n == text.size()) << cut;
        }
}

TEST(CodecJsonDirectRead, ATextLeftToTheTreeKeepsItsValueAndError) {
    wire::Reward r;
    r.amount = 4;
    std::string error;
    // The amount is valid and comes first, so a reader that stored members as it went would leave
    // 2 in r instead of 4.
    EXPECT_FALSE(codec::FromJsonText(R"({"amount":2,"result":"Nope"})", r, &error));
    EXPECT_EQ(error, "result: unknown member name \"Nope\"");
    EXPECT_EQ(r.amount, 4);
    // The repeated key and the 7.0 for an integer are both left to the tree, where the last of the
    // repeated values counts.
    EXPECT_TRUE(codec::FromJsonText(R"({"amount":1,"amount":7.0})", r, &error));
    EXPECT_EQ(r.amount, 7);
}

// More members than the direct reader keeps marks for (384): such a record is read through the tree.
struct FourHundredMembers {
    std::array<int, 400> m{};
    // The names live in a static array because the visitor is given views into them, which must
    // stay valid. The lambda builds them once, on first use.
    static const std::array<std::string, 400>& Names() {
        static const std::array<std::string, 400> names = [] {
            std::array<std::string, 400> all;
            for (size_t i = 0; i < all.size(); ++i) all[i] = "m" + std::to_string(i);
            return all;
        }();
        return names;
    }
    // Written by hand in place of the record macro. Self is deduced, so the same code visits const
    // and non-const records. A false from the visitor ends the walk and is passed on to the
    // caller.
    template <class Self, class Visitor>
    static bool codecVisitMembers(Self& self, Visitor& visit) {
        for (size_t i = 0; i < self.m.size(); ++i)
            if (!visit(std::string_view(Names()[i]), self.m[i])) return false;
        return true;
    }
};

TEST(CodecJsonDirectRead, ARecordPastTheReadersMarksIsReadThroughTheTree) {
    FourHundredMembers r;
    // Two of the keys lie past the 384th member, one is the first, and they are out of order.
    // Members not named must stay 0.
    ASSERT_TRUE(codec::FromJsonText(R"({"m399":7,"m0":1,"m390":-2})", r));
    EXPECT_EQ(r.m[399], 7);
    EXPECT_EQ(r.m[390], -2);
    EXPECT_EQ(r.m[0], 1);
    EXPECT_EQ(r.m[1], 0);
}

// ---- Kept texts ---------------------------------------------------------------------------------------

// Neighbouring members whose values run together when written without their lengths.
struct Neighbours {
    // "ab" and "c" run together as "abc", and so do "a" and "bc". A comparison of the joined bytes
    // alone would take one for the other.
    std::string a, b;
    std::vector<int> x, y;
    std::optional<std::string> c;
    std::string d;
    CODEC_RECORD(Neighbours, a, b, x, y, c, d)
};

// A kept text is the fresh text after every kind of change, including changes made through a pointer the
// value shares and values that only move a boundary between two members.
TEST(CodecJsonKept, EveryChangeGivesTheFreshText) {
    Everything e;
    // Both pointers are filled now, because later steps change the rewards they point to.
    e.shared = std::make_shared<wire::Reward>();
    e.unique = std::make_unique<wire::Reward>();
    e.rewards.resize(2);
    e.grid = {{1}, {2, 3}};
    e.bits = {true};
    Neighbours n;
    n.a = "ab";
    n.b = "c";
    n.x = {1};
    n.y = {2, 3};
    n.d = "x";
    // The steps run in order and build on each other: shared->amount is changed before the step
    // that empties shared. The lambdas hold references to e and n, which therefore must outlive
    // the loop. The step to minus zero is there because 0.0 == -0.0, although their texts differ.
    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"nothing", [] {}},
        {"a flag", [&] { e.flag = true; }},
        {"a narrow integer", [&] { e.i8 = -1; }},
        {"a wide integer", [&] { e.u64 = 18446744073709551615ull; }},
        {"a float to minus zero", [&] { e.f = -0.0f; }},
        {"a double", [&] { e.d = 0.1; }},
        {"a text", [&] { e.text = "\"q\""; }},
        {"an enum", [&] { e.result = eResult::NotFound; }},
        {"an enum without a name", [&] { e.mode = static_cast<eJsonStageMode>(9); }},
        {"a nested record", [&] { e.reward.amount = 2; }},
        {"a list entry", [&] { e.rewards[1].result = eResult::ERROR; }},
        {"a bit", [&] { e.bits.push_back(false); }},
        {"a boundary inside a nested list", [&] { e.grid = {{1, 2}, {3}}; }},
        {"a map key", [&] { e.counts = {{"b", 1}}; }},
        {"an enum-keyed map", [&] { e.byMode[eJsonStageMode::Hellfire] = 4; }},
        {"null to an empty text", [&] { e.note = ""; }},
        {"null to zero", [&] { e.maybe = 0; }},
        {"through the shared pointer", [&] { e.shared->amount = 5; }},
        {"through the owning pointer", [&] { e.unique->result = eResult::NONE; }},
        {"a pointer emptied", [&] { e.shared.reset(); }},
        {"a value of its own mapping", [&] { e.version.minor = 3; }},
        {"a tree", [&] { e.raw = Json::parse(R"({"k":[1,2]})"); }},
        {"nothing again", [] {}},
        {"a boundary between texts", [&] {
             // Both members change in one step, so the joined text stays "abc" and only the
             // boundary moves.
             n.a = "a";
             n.b = "bc";
         }},
        {"a boundary between lists", [&] {
             // The same for lists: {1}, {2, 3} becomes {1, 2}, {3}, with the numbers in the same
             // order.
             n.x = {1, 2};
             n.y = {3};
         }},
        {"null to a text", [&] {
             // The "x" moves from d to c, so c goes from null to a text while the characters stay
             // the same.
             n.c = "x";
             n.d = "";
         }},
    };
    // One keeper for each value, used through the whole loop. Creating them anew for each step
    // would leave nothing kept to test.
    codec::KeptJsonText keptE, keptN;
    std::string lastE = "prefix:", lastN;
    // The first calls fill the keepers before the loop, so the opening "nothing" step already
    // meets an unchanged value.
    keptE.Append(lastE, e);
    keptN.Append(lastN, n);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The prefix shows that Append adds after what the string holds and that the prefix does
        // not become part of the kept text.
        std::string textE = "prefix:", textN;
        keptE.Append(textE, e);
        keptN.Append(textN, n);
        EXPECT_EQ(textE, "prefix:" + codec::ToJsonText(e));
        EXPECT_EQ(textN, codec::ToJsonText(n));
        const bool same = textE == lastE && textN == lastN;
        // The names decide what is expected: steps starting with "nothing" must give the same
        // texts as before, and the others must change at least one of them. A new step that
        // changes nothing needs such a name, and this check also catches a step that has no effect
        // by mistake.
        EXPECT_EQ(same, std::string(step.what).rfind("nothing", 0) == 0);
        // Each step is compared with the one before it, not with the starting state.
        lastE = textE;
        lastN = textN;
    }
}

}  // namespace
