#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <unistd.h>
#include <vector>

#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/StartManager.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "server/TimeManager.h"

namespace {

// Every .cpp and .h under src/ and app/, one text per file.
std::vector<std::string> OurSourceFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"src", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(SOURCE_ROOT) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

std::string OurSources() {
    std::string sources;
    for (const std::string& file : OurSourceFiles()) sources += file + "\n";
    return sources;
}

std::string Entry(int32_t key, const std::vector<std::pair<int, std::string>>& texts) {
    std::string xml = "<string name=\"" + std::to_string(key) + "\">";
    for (int i = 0; i < 19; ++i) {
        std::string text;
        for (const auto& [index, t] : texts)
            if (index == i) text = t;
        xml += "<string name=\"L" + std::to_string(i) + "\">" + text + "</string>";
    }
    return xml + "</string>";
}

// A small table: "사과" translated to English and Korean, with an empty Japanese child; "줄" with a break.
std::string FixtureTable() {
    return "<resources>" + Entry(Locale::GetHashCode("사과"), {{0, "apple"}, {1, "사과"}, {3, "苹果"}}) +
           Entry(Locale::GetHashCode("줄\r\n바꿈"), {{0, "line/r/nbreak"}, {1, "줄/r/n바꿈"}}) +
           Entry(Locale::GetHashCode("영어 없음"), {{1, "영어 없음"}}) + "</resources>";
}

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::OpenInMemory();
        StartManager::initServerTime = "2024-05-01 10:00:00";
        GameOption::Init();
        Locale::Init();
        Locale::dictLocale.clear();
        ASSERT_TRUE(Locale::LoadLocaleDataFromText(FixtureTable(), Locale::dictLocale));
    }
    void TearDown() override {
        StartManager::initServerTime.clear();
        engine::Settings::Close();
    }
    static void SetLanguage(int option) { GameOption::SetOptionValue(eOptionType::GameLanguage, option); }
};

// Runs the game on the server clock for one test and puts the clock back afterwards.
class OnServerClock {
public:
    explicit OnServerClock(const char* serverTime)
        : inited_(GameManager::inited), serverTime_(TimeManager::serverTime), playTime_(TimeManager::playTime) {
        engine::Engine::Reset();  // the clock's manager is made on the first read and removed at the end
        TimeManager::SetServerTime(serverTime);
        TimeManager::playTime = 0.0;
        GameManager::inited = true;
    }
    ~OnServerClock() {
        engine::Engine::Reset();
        GameManager::inited = inited_;
        TimeManager::serverTime = serverTime_;
        TimeManager::playTime = playTime_;
    }
    OnServerClock(const OnServerClock&) = delete;
    OnServerClock& operator=(const OnServerClock&) = delete;

private:
    bool inited_;
    Util::DateTime serverTime_;
    double playTime_;
};

}  // namespace

TEST(LocaleHash, ReproducesTheTableKeys) {
    EXPECT_EQ(Locale::GetHashCode(""), 371857150);
    EXPECT_EQ(Locale::GetHashCode("abc"), 1099313834);
    EXPECT_EQ(Locale::GetHashCode("a\r\nb"), Locale::GetHashCode("a/r/nb"));  // CR LF counts as "/r/n"
    EXPECT_NE(Locale::GetHashCode("a\nb"), Locale::GetHashCode("a/r/nb"));    // a bare LF stays itself
    EXPECT_NE(Locale::GetHashCode("a\rb"), Locale::GetHashCode("a/r/nb"));
    EXPECT_EQ(Locale::GetHashCode(std::string("ab\0cd", 5)), Locale::GetHashCode("ab"));
    EXPECT_NE(Locale::GetHashCode("ab"), Locale::GetHashCode("ba"));
    EXPECT_NE(Locale::GetHashCode("😀"), Locale::GetHashCode("\xEF\xBF\xBD"));  // surrogate pairs count as two units
}

// Keys of line ends, stops, and UTF-8 that is cut short, overlong or a surrogate (one U+FFFD per bad byte).
TEST(LocaleHash, KeysOfLineEndsAndBadSequences) {
    const std::pair<std::string, int32_t> cases[] = {
        {"a\rb", -204648082},
        {"a\r", -210331380},
        {"\r\r\n", 1231205837},
        {std::string("a\r\0b", 4), -210331380},
        {"\xFF", 372001873},
        {"\xE3\x81", -980982000},
        {"\xC0\xAF", -980982000},
        {"\xED\xA0\x80", -976189603},
        {"사과", 808568870},
        {"😀", 1126268081},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(Locale::GetHashCode(text), key) << text;
}

TEST(LocaleLoad, ReadsEntriesAndSkipsTheRest) {
    std::string xml = "<resources>"
                      "<string name=\" -5 \"><string name=\"English\">first</string></string>"
                      "<string name=\"-5\"><string name=\"English\">second</string></string>"
                      "<string name=\"0\"><string name=\"English\">zero</string></string>"
                      "<string name=\"abc\"><string name=\"English\">not a key</string></string>"
                      "<string><string name=\"English\">no name</string></string>"
                      "<group><string name=\"7\"><string>a<b>b</b>\nc</string><string>k</string></string></group>"
                      "</resources>";
    Locale::Table dict;
    engine::Debug::Clear();
    ASSERT_TRUE(Locale::LoadLocaleDataFromText(xml, dict));
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.at(-5)[0], "first");  // the first of two entries with one key stays
    EXPECT_EQ(engine::Debug::CountContaining("OverlapKey:-5", engine::LogLevel::Log), 1);
    EXPECT_EQ(dict.at(7)[0], "ab/r/nc");  // full text content, line breaks as "/r/n"
    EXPECT_EQ(dict.at(7)[1], "k");
    EXPECT_EQ(dict.at(7)[2], "");

    EXPECT_FALSE(Locale::LoadLocaleDataFromText("<resources><string", dict));
}

// The generated table's plain layout is read without an XML tree; a comment after the root sends the same
// text through the XML reader. Both must give one table and one log, for the shapes the layout allows and for
// the game's own table.
TEST(LocaleLoad, ThePlainLayoutReadsAsTheXmlReaderReadsIt) {
    std::string children;
    for (int i = 0; i < 21; ++i) children += "<string name=\"L" + std::to_string(i) + "\">t" + std::to_string(i) + "</string>";
    const std::string shapes = "<resources>\n\t"
                               "<string name=\"1\">\n\t\t<string name=\"English\">two\nlines\n</string>\n"
                               "\t\t<string name=\"Korean\">  \n\t </string><string name=\"Japanese\"/>"
                               "<string name=\"German\"> padded\t</string><string name=\"Russian\">a > b 사과</string>\r\n"
                               "<string name=\"Polish\">&lt;b&gt; &amp;&quot;&apos;\r\nx\ry</string>\r\n\t</string>\r\n"
                               "<string name=\" -12 \"/>"
                               "<string name=\"2\">" + children + "</string>"
                               "<string name=\"1\"><string name=\"English\">again</string></string>"
                               "<string name=\"+3\"><string name=\"English\"></string><string name=\"Korean\">k</string></string>\n"
                               "</resources>\n";
    // Children repeating the entry before's byte for byte, or nearly: a text, another form, another place.
    const std::string repeats = "<resources>\n"
                                "<string name=\"10\"><string name=\"A\"></string><string name=\"B\"/><string name=\"C\">  </string><string name=\"D\">x</string></string>\n"
                                "<string name=\"11\"><string name=\"A\"></string><string name=\"B\"/><string name=\"C\">  </string><string name=\"D\"></string></string>\n"
                                "<string name=\"12\"><string name=\"A\">text</string><string name=\"B\"></string><string name=\"C\"> </string><string name=\"D\"></string></string>\n"
                                "<string name=\"13\"><string name=\"B\"></string><string name=\"A\">&amp;</string></string>\n"
                                "<string name=\"14\"><string name=\"B\"></string></string>\n"
                                "<string name=\"15\"><string name=\"B\"></string><string name=\"A\"></string><string name=\"C\"> </string><string name=\"D\"></string><string name=\"E\">e</string></string>\n"
                                "<string name=\"16\"><string name=\"B\"></string><string name=\"A\"></string><string name=\"C\"> </string><string name=\"D\"></string><string name=\"E\">f</string></string>\n"
                                "<string name=\"17\"><string name=\"B\"></string><string name=\"A\"></string><string name=\"C\"> </string><string name=\"D\"></string><string name=\"E\">f</string></string>\n"
                                "</resources>\n";
    // Entries ending as the one before did (the empty children after a text), then one more child, a byte
    // changed, and entries empty from their first child on.
    const std::string tails = "<resources>\n"
                              "<string name=\"20\"><string name=\"A\">a</string><string name=\"B\"></string><string name=\"C\"/></string>\n"
                              "<string name=\"21\"><string name=\"A\">b</string><string name=\"B\"></string><string name=\"C\"/></string>\n"
                              "<string name=\"22\"><string name=\"A\">c</string><string name=\"B\"></string><string name=\"C\"/><string name=\"D\">d</string></string>\n"
                              "<string name=\"23\"><string name=\"A\">e</string><string name=\"B\"></string><string name=\"C\"/><string name=\"D\"></string></string>\n"
                              "<string name=\"24\"><string name=\"A\">g</string><string name=\"B\"></string><string name=\"C\"/></string>\n"
                              "<string name=\"25\"><string name=\"A\">h</string><string name=\"B\"> </string><string name=\"C\">i</string></string>\n"
                              "<string name=\"26\"><string name=\"A\"></string><string name=\"B\"></string><string name=\"C\"/></string>\n"
                              "<string name=\"27\"><string name=\"A\"></string><string name=\"B\"></string><string name=\"C\"/></string>\n"
                              "<string name=\"28\"><string name=\"A\"></string><string name=\"B\"></string><string name=\"C\"/><string name=\"D\">z</string></string>\n"
                              "</resources>\n";
    const std::optional<std::string> game = engine::Resources::LoadText("Text/LocaleData");
    ASSERT_TRUE(game);
    for (const std::string* xml : {&shapes, &repeats, &tails, &*game}) {
        Locale::Table plain, general;
        engine::Debug::Clear();
        ASSERT_TRUE(Locale::LoadLocaleDataFromText(*xml, plain));
        const int plainOverlaps = engine::Debug::CountContaining("OverlapKey", engine::LogLevel::Log);
        engine::Debug::Clear();
        ASSERT_TRUE(Locale::LoadLocaleDataFromText(*xml + "<!-- read as XML -->", general));
        EXPECT_EQ(engine::Debug::CountContaining("OverlapKey", engine::LogLevel::Log), plainOverlaps);
        EXPECT_EQ(plain, general);
    }
    // What the repeats give.
    Locale::Table again;
    ASSERT_TRUE(Locale::LoadLocaleDataFromText(repeats, again));
    ASSERT_EQ(again.size(), 8u);
    EXPECT_EQ(again.at(10)[3], "x");
    EXPECT_EQ(again.at(11)[3], "");
    EXPECT_EQ(again.at(12)[0], "text");
    EXPECT_EQ(again.at(13)[0], "");
    EXPECT_EQ(again.at(13)[1], "&");
    EXPECT_EQ(again.at(15)[4], "e");
    EXPECT_EQ(again.at(16)[4], "f");
    EXPECT_EQ(again.at(17)[4], "f");  // a child with text, though the same bytes as the one before
    // What the tails give.
    Locale::Table ends;
    ASSERT_TRUE(Locale::LoadLocaleDataFromText(tails, ends));
    ASSERT_EQ(ends.size(), 9u);
    EXPECT_EQ(ends.at(21)[0], "b");
    EXPECT_EQ(ends.at(22)[3], "d");
    EXPECT_EQ(ends.at(23)[3], "");
    EXPECT_EQ(ends.at(25)[2], "i");
    EXPECT_EQ(ends.at(27), Locale::Texts{});
    EXPECT_EQ(ends.at(28)[3], "z");
    // What the shapes give, for the record.
    Locale::Table dict;
    ASSERT_TRUE(Locale::LoadLocaleDataFromText(shapes, dict));
    ASSERT_EQ(dict.size(), 4u);
    EXPECT_EQ(dict.at(1)[0], "two/r/nlines/r/n");
    EXPECT_EQ(dict.at(1)[1], "");  // blanks alone are no text
    EXPECT_EQ(dict.at(1)[3], " padded\t");
    EXPECT_EQ(dict.at(1)[4], "a > b 사과");
    EXPECT_EQ(dict.at(1)[5], "<b> &\"'/r/nx/r/ny");
    EXPECT_EQ(dict.at(-12)[0], "");
    EXPECT_EQ(dict.at(2)[18], "t18");  // children past the 19 languages are left out
    EXPECT_EQ(dict.at(3)[1], "k");
    // A text the plain reading does not take (a numbered escape) is read by the XML reader all the same.
    ASSERT_TRUE(Locale::LoadLocaleDataFromText("<resources><string name=\"4\"><string name=\"E\">&#65; b\r\nc</string></string></resources>", dict));
    EXPECT_EQ(dict.at(4)[0], "A b/r/nc");
}

TEST_F(LocaleTest, PicksTheLanguageAndFallsBackToEnglish) {
    SetLanguage(1);
    EXPECT_EQ(Locale::Text("사과"), "사과");
    SetLanguage(2);
    EXPECT_EQ(Locale::Text("사과"), "apple");
    SetLanguage(4);  // ChineseSimplified
    EXPECT_EQ(Locale::Text("사과"), "苹果");
    SetLanguage(3);  // Japanese: its child is empty
    EXPECT_EQ(Locale::Text("사과"), "apple");
    EXPECT_EQ(Locale::Text("영어 없음"), "");  // no English either
    SetLanguage(1);
    EXPECT_EQ(Locale::Text("줄\r\n바꿈"), "줄\n바꿈");
    SetLanguage(2);
    EXPECT_EQ(Locale::Text("줄\r\n바꿈"), "line\nbreak");
    EXPECT_EQ(Locale::Text("줄\n바꿈"), "");  // bare line feeds hash differently
}

TEST_F(LocaleTest, LanguageOfTheOptionAndItsFlag) {
    struct Case {
        int option;
        eSupportLanguage language;
        const char* flag;
    } cases[] = {
        {1, eSupportLanguage::Korean, "KR"},     {2, eSupportLanguage::English, "EN"},
        {3, eSupportLanguage::Japanese, "JP"},   {7, eSupportLanguage::Portuguese, "BR"},
        {19, eSupportLanguage::Turkish, "TR"},   {20, eSupportLanguage::English, "EN"},
        {-1, eSupportLanguage::English, "EN"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.option);
        EXPECT_EQ(Locale::GetCurrentSupportLanguage(), c.language) << c.option;
        EXPECT_EQ(Locale::GetCurrentSupportLanguageFlag(), c.flag) << c.option;
    }
}

TEST_F(LocaleTest, WithoutAChosenLanguageTheDeviceDecides) {
    using engine::SystemLanguage;
    struct Case {
        int option;
        SystemLanguage device;
        const char* text;
    } cases[] = {
        {0, SystemLanguage::ChineseTraditional, "苹果"}, {0, SystemLanguage::Chinese, "苹果"},
        {0, SystemLanguage::Arabic, "apple"},            {0, SystemLanguage::Unknown, "apple"},
        {0, SystemLanguage::Korean, "사과"},             {1, SystemLanguage::English, "사과"},
        {2, SystemLanguage::Korean, "apple"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.option);
        engine::Application::SetSystemLanguage(c.device);
        EXPECT_EQ(Locale::Text("사과"), c.text) << c.option << " " << static_cast<int>(c.device);
    }
    engine::Application::SetSystemLanguage(SystemLanguage::Unknown);
    SetLanguage(0);
    EXPECT_EQ(Locale::GetCurrentSupportLanguageFlag(), "EN");
    engine::Application::Reset();
}

TEST_F(LocaleTest, AMissIsRememberedForTheRestOfTheDay) {
    SetLanguage(1);
    int32_t k = Locale::GetHashCode("없는 말");
    std::string missKey = "Text2024-05-01 00:00:00" + std::to_string(k);
    EXPECT_EQ(Locale::Text("없는 말"), "");
    EXPECT_EQ(Locale::Instance()->key, missKey);
    EXPECT_EQ(engine::Settings::GetInt(missKey), 1);

    Locale::dictLocale[k][1] = "있는 말";  // even when the text turns up, the miss holds today
    StartManager::initServerTime = "2024-05-01 23:59:59";
    EXPECT_EQ(Locale::Text("없는 말"), "");
    StartManager::initServerTime = "2024-05-02 00:00:00";
    EXPECT_EQ(Locale::Text("없는 말"), "있는 말");

    // a miss key written by an earlier run of the same day is honoured too
    int32_t apple = Locale::GetHashCode("사과");
    engine::Settings::SetInt("Text2024-05-03 00:00:00" + std::to_string(apple), 1);
    StartManager::initServerTime = "2024-05-03 08:00:00";
    EXPECT_EQ(Locale::Text("사과"), "");
}

// On the server clock the day turns with the play time: the next second after midnight reads the table again.
TEST_F(LocaleTest, AMissEndsWhenTheServerClockReachesTheNextDay) {
    OnServerClock clock("2024-05-04 23:59:58");
    SetLanguage(1);
    const int32_t k = Locale::GetHashCode("빠진 말");
    EXPECT_EQ(Locale::Text("빠진 말"), "");
    EXPECT_EQ(Locale::Instance()->key, "Text2024-05-04 00:00:00" + std::to_string(k));
    Locale::dictLocale[k][1] = "찾은 말";
    TimeManager::playTime = 1.5;  // 23:59:59
    EXPECT_EQ(Locale::Text("빠진 말"), "");
    TimeManager::playTime = 2.0;  // 00:00:00 of the 5th
    EXPECT_EQ(Locale::Text("빠진 말"), "찾은 말");
    EXPECT_EQ(Locale::Instance()->key, "Text2024-05-05 00:00:00" + std::to_string(k));
    Locale::dictLocale.erase(k);
}

// The lookup remembers the hashes of the texts it was asked for: more texts of one length than it keeps,
// asked from one buffer and then again, and one the table lacks, must each still find their own entry.
TEST_F(LocaleTest, EachTextFindsItsOwnEntryAsTextsAlternate) {
    std::vector<std::string> texts;
    for (int i = 0; i < 100; ++i) {
        texts.push_back("과일 " + std::to_string(100 + i));
        Locale::dictLocale[Locale::GetHashCode(texts.back())][0] = "fruit " + std::to_string(100 + i);
    }
    SetLanguage(1);
    std::string asked;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 100; ++i) {
            const int at = round == 0 ? i : 99 - i;
            asked = texts[at];
            EXPECT_EQ(Locale::Text(asked), "fruit " + std::to_string(100 + at)) << asked;
        }
    EXPECT_EQ(Locale::Text("과일 999"), "");
    EXPECT_EQ(Locale::Text("과일 100"), "fruit 100");
    for (const std::string& text : texts) Locale::dictLocale.erase(Locale::GetHashCode(text));
}

// Miss keys of earlier days are removed at Init, so that they cannot pile up day after day.
TEST_F(LocaleTest, InitRemovesMissKeysOfEarlierDays) {
    EXPECT_EQ(Locale::Text("하나"), "");
    EXPECT_EQ(Locale::Text("둘"), "");
    std::string day1 = "Text2024-05-01 00:00:00";
    StartManager::initServerTime = "2024-05-02 09:00:00";
    EXPECT_EQ(Locale::Text("셋"), "");
    std::string day2 = "Text2024-05-02 00:00:00";
    ASSERT_TRUE(engine::Settings::HasKey(day1 + std::to_string(Locale::GetHashCode("하나"))));

    Locale::Init();
    EXPECT_FALSE(engine::Settings::HasKey(day1 + std::to_string(Locale::GetHashCode("하나"))));
    EXPECT_FALSE(engine::Settings::HasKey(day1 + std::to_string(Locale::GetHashCode("둘"))));
    EXPECT_TRUE(engine::Settings::HasKey(day2 + std::to_string(Locale::GetHashCode("셋"))));
    EXPECT_EQ(engine::Settings::GetInt("LocaleMissCount"), 1);

    StartManager::initServerTime = "2024-05-09 09:00:00";
    Locale::Init();
    EXPECT_FALSE(engine::Settings::HasKey(day2 + std::to_string(Locale::GetHashCode("셋"))));
    EXPECT_EQ(engine::Settings::GetInt("LocaleMissCount"), 0);
    EXPECT_FALSE(engine::Settings::HasKey("LocaleMiss0"));
}

TEST_F(LocaleTest, AMissingTableLeavesTheMapEmptyAndLogsOnce) {
    auto roots = engine::Resources::SearchRoots();
    // Of this process: the suite may run in two processes at once (the test command's two builds).
    std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("locale-test-empty-root-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    engine::Resources::SetSearchRoots({empty.string()});
    engine::Debug::Clear();
    Locale::Init();
    engine::Resources::SetSearchRoots(roots);
    std::filesystem::remove_all(empty);
    EXPECT_TRUE(Locale::dictLocale.empty());
    EXPECT_EQ(engine::Debug::CountContaining("Text/LocaleData", engine::LogLevel::Error), 1);
    EXPECT_EQ(Locale::Text("사과"), "");
}

// Each launch's Init reads the table file: the same bytes give the same table and log lines as their first
// reading, whatever was done to the table in between; new bytes of the same size give their own table.
TEST_F(LocaleTest, InitFollowsTheTableFileFromLaunchToLaunch) {
    const auto roots = engine::Resources::SearchRoots();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("locale-test-root-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Text");
    auto write = [&root](const std::string& xml) { std::ofstream(root / "Text/LocaleData.xml", std::ios::binary) << xml; };
    write("<resources>" + Entry(7, {{0, "seven"}}) + Entry(7, {{0, "other"}}) + Entry(8, {{0, "eight"}}) + "</resources>");
    engine::Resources::SetSearchRoots({root.string()});
    for (int launch = 0; launch < 4; ++launch) {
        engine::Debug::Clear();
        Locale::Init();
        ASSERT_EQ(Locale::dictLocale.size(), 2u) << "launch " << launch;
        EXPECT_EQ(Locale::dictLocale.at(7)[0], "seven") << "launch " << launch;
        EXPECT_EQ(Locale::dictLocale.at(8)[0], "eight") << "launch " << launch;
        EXPECT_EQ(engine::Debug::CountContaining("OverlapKey:7", engine::LogLevel::Log), 1) << "launch " << launch;
        Locale::dictLocale.at(7)[0] = "changed";
        Locale::dictLocale.erase(8);
    }
    write("<resources>" + Entry(7, {{0, "SEVEN"}}) + Entry(7, {{0, "other"}}) + Entry(8, {{0, "EIGHT"}}) + "</resources>");
    for (int launch = 0; launch < 3; ++launch) {
        Locale::Init();
        ASSERT_EQ(Locale::dictLocale.size(), 2u) << "launch " << launch;
        EXPECT_EQ(Locale::dictLocale.at(7)[0], "SEVEN") << "launch " << launch;
        EXPECT_EQ(Locale::dictLocale.at(8)[0], "EIGHT") << "launch " << launch;
    }
    write("<resources><string");
    for (int launch = 0; launch < 3; ++launch) {
        engine::Debug::Clear();
        Locale::Init();
        EXPECT_TRUE(Locale::dictLocale.empty()) << "launch " << launch;
        EXPECT_EQ(engine::Debug::CountContaining("is not XML", engine::LogLevel::Error), 1) << "launch " << launch;
    }
    engine::Resources::SetSearchRoots(roots);
    std::filesystem::remove_all(root);
}

// Every text that the game's sources hand to Locale::Text or keep in a table under Locale::Key is in the
// build's table, its Korean child holding the text itself; no other language is filled (stand-in data).
TEST_F(LocaleTest, TheGeneratedTableHoldsEveryTextOfOurSources) {
    Locale::dictLocale.clear();
    ASSERT_TRUE(Locale::LoadLocaleData(Locale::dictLocale));
    const std::string sources = OurSources();
    const std::vector<std::string> texts = Locale::CollectSourceTexts(sources);
    ASSERT_FALSE(texts.empty()) << "no sources under " << SOURCE_ROOT;
    for (const std::string& text : texts) {
        auto entry = Locale::dictLocale.find(Locale::GetHashCode(text));
        ASSERT_NE(entry, Locale::dictLocale.end()) << "not in the table: " << text;
        std::string stored = text;
        for (size_t at = stored.find("\r\n"); at != std::string::npos; at = stored.find("\r\n", at + 4))
            stored.replace(at, 2, "/r/n");
        EXPECT_EQ(entry->second[1], stored);
        EXPECT_EQ(entry->second[2], "") << text;
    }
    SetLanguage(1);
    for (const char* text : {"일반 서버", "키프트", "사냥꾼의 활", "분 전"}) EXPECT_EQ(Locale::Text(text), text);
    SetLanguage(2);
    EXPECT_EQ(Locale::Text("일반 서버"), "");
}

// A table of texts that reaches Locale::Text by index marks each of its texts, or the generated table
// leaves them out and every look-up of them is a miss.
TEST(LocaleSources, TablesIndexedIntoLocaleTextMarkTheirTexts) {
    const std::regex call(R"(Locale::Text\(\s*([A-Za-z_]\w*)\s*\[)");
    const std::regex marked(R"(Locale::(?:Key|Text)\(\s*"(?:[^"\\]|\\.)*"\s*\))");
    int tables = 0;
    for (const std::string& file : OurSourceFiles()) {
        for (auto it = std::sregex_iterator(file.begin(), file.end(), call); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            // The table is the last one of that name defined before the call, in the same file.
            const std::regex definition("\\b" + name + R"(\s*\[[^\]]*\]\s*=\s*\{([^;]*)\};)");
            const std::string before = file.substr(0, static_cast<size_t>(it->position()));
            std::string body;
            for (auto d = std::sregex_iterator(before.begin(), before.end(), definition); d != std::sregex_iterator(); ++d)
                body = (*d)[1];
            if (body.empty()) continue;  // not a table of constants
            ++tables;
            const std::string unmarked = std::regex_replace(body, marked, "");
            EXPECT_EQ(unmarked.find('"'), std::string::npos) << name << " holds unmarked texts: " << body;
        }
    }
    EXPECT_GE(tables, 1);  // the damage meter's tab titles at least
}

// A choice between two constant texts puts both in the table; a choice with any other side puts neither.
TEST(LocaleMaintenance, CollectsBothTextsOfAChoice) {
    const std::string source = R"src(
        Toast::Show(kind, Locale::Text(wasOn ? "꺼졌습니다." : "켜졌습니다."), 0, 2.3f);
        split = Locale::Text(a == eKind::B ? "두 " "조각" : "하나");
        half = Locale::Text(on ? "켜짐" : name);
        nested = Locale::Text(Pick(on ? "안" : "밖"));
        quoted = Locale::Text(c == '?' ? "물음" : "답");
    )src";
    EXPECT_EQ(Locale::CollectSourceTexts(source),
              (std::vector<std::string>{"꺼졌습니다.", "켜졌습니다.", "두 조각", "하나", "물음", "답"}));
}

TEST(LocaleMaintenance, CollectsConstantTextsIntoNewEntries) {
    std::string source = R"src(
        label = Locale::Text("새 글");
        other = Locale::Text( "두 " "조각" );
        again = Locale::Text("새 글");
        dynamic = Locale::Text(name);
        {eUnitID::Kai, Locale::Key("카이")}, {0, Locale::Key(row.key)},
        joined = Locale::Text("a" + b);
        broken = Locale::Text("줄\r\n바꿈 \"따옴표\" <태그> & 끝");
        known = Locale::Text("사과");
    )src";
    EXPECT_EQ(Locale::CollectSourceTexts(source),
              (std::vector<std::string>{"새 글", "두 조각", "새 글", "카이", "줄\r\n바꿈 \"따옴표\" <태그> & 끝", "사과"}));

    Locale::Table existing;
    existing[Locale::GetHashCode("사과")][0] = "apple";
    std::vector<std::string> added;
    std::string xml = Locale::MakeXML(source, existing, &added);
    EXPECT_EQ(added, (std::vector<std::string>{"새 글", "두 조각", "카이", "줄\r\n바꿈 \"따옴표\" <태그> & 끝"}));
    EXPECT_EQ(xml.rfind("<resources>\r\n\t<string name=\"", 0), 0u);

    Locale::Table back;
    ASSERT_TRUE(Locale::LoadLocaleDataFromText(xml, back));
    ASSERT_EQ(back.size(), 5u);
    EXPECT_EQ(back.at(Locale::GetHashCode("사과"))[0], "apple");
    const Locale::Texts& broken = back.at(Locale::GetHashCode("줄\r\n바꿈 \"따옴표\" <태그> & 끝"));
    EXPECT_EQ(broken[1], "줄/r/n바꿈 \"따옴표\" <태그> & 끝");
    for (size_t i = 0; i < Locale::LANGUAGE_COUNT; ++i)
        if (i != 1) {
            EXPECT_EQ(broken[i], "") << i;
        }
}

namespace {

// A table entry in the written layout's order: English, then Korean, then the rest as given.
std::string Block(const std::string& key, const std::string& english, const std::string& korean,
                  const std::string& japanese = "") {
    return "<string name=\"" + key + "\"><string name=\"English\">" + english + "</string><string name=\"Korean\">" +
           korean + "</string><string name=\"Japanese\">" + japanese + "</string></string>";
}

}  // namespace

TEST(LocaleMaintenance, UpdateHashCodeReKeysEveryEntryByItsKoreanText) {
    const std::string table = "<resources>" + Block("5", "x", "abc") + Block("-7", "empty", "") + "</resources>";
    std::string error;
    std::optional<std::string> out = Locale::UpdateHashCodeText(table, &error);
    ASSERT_TRUE(out) << error;
    Locale::Table back;
    ASSERT_TRUE(Locale::LoadLocaleDataFromText(*out, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.at(1099313834)[0], "x");     // "abc"
    EXPECT_EQ(back.at(371857150)[0], "empty");  // the empty text
    EXPECT_FALSE(Locale::UpdateHashCodeText("<resources><string", &error));
    EXPECT_NE(error.find("not XML"), std::string::npos);
}

TEST(LocaleMaintenance, UpdateLocaleDataMergesOneLanguageUnderTheKoreanKeys) {
    // The table's keys are stale (1, 2); the merge source is keyed by the hash of "abc" and of "a/r/nb".
    const std::string table = "<resources>" + Block("1", "abc en", "abc", "old") + Block("2", "ab en", "a\\r\\nb") +
                              Block("3", "kept", "no translation", "kept jp") + "</resources>";
    std::string twenty = "<string name=\"1099313834\"><string>m0</string><string>m1</string><string>에이비씨</string>";
    for (int i = 3; i < 19; ++i) twenty += "<string/>";
    twenty += "<string>extra</string></string>";
    const std::string merge = "<resources>" + twenty + Block(std::to_string(Locale::GetHashCode("a/r/nb")), "", "", "") +
                              "</resources>";
    std::vector<std::string> log;
    std::string error;
    std::optional<std::string> out =
        Locale::UpdateLocaleDataText(table, merge, eSupportLanguage::Japanese, &error, &log);
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(log, std::vector<std::string>{"Over Array Text:extra"});
    EXPECT_EQ(out->rfind("<resources>\r\n\t<string name=\"1099313834\">\r\n\t\t<string name=\"English\">abc en</string>\r\n"
                         "\t\t<string name=\"Korean\">abc</string>\r\n\t\t<string name=\"Japanese\">에이비씨</string>\r\n",
                         0),
              0u);
    Locale::Table back;
    ASSERT_TRUE(Locale::LoadLocaleDataFromText(*out, back));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back.at(1099313834)[0], "abc en");  // other languages untouched
    const Locale::Texts& broken = back.at(Locale::GetHashCode("a\r\nb"));
    EXPECT_EQ(broken[1], "a/r/nb");  // the written escape became the table's line break
    EXPECT_EQ(broken[2], "");        // an empty merged text leaves the slot as it was
    EXPECT_EQ(back.at(Locale::GetHashCode("no translation"))[2], "kept jp");
}

TEST(LocaleMaintenance, TheFileRunsWriteBesideTheTableAndKoreanMergesNothing) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("locale-maintenance-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "LocaleData.xml") << "<resources>" << Block("5", "x", "abc") << "</resources>";
    std::ofstream(folder / "LocaleDataDe.xml") << "<resources>" << Block("1099313834", "", "", "") << "</resources>";
    std::string error;

    ASSERT_TRUE(Locale::UpdateHashCode(folder.string(), &error)) << error;
    std::ifstream rekeyed(folder / "ResultUpdate.xml");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(rekeyed), {}).find("name=\"1099313834\""), std::string::npos);

    const eSupportLanguage before = Locale::updateLanguage;
    Locale::updateLanguage = eSupportLanguage::Korean;
    EXPECT_TRUE(Locale::UpdateLocaleData(folder.string(), &error));
    EXPECT_FALSE(std::filesystem::exists(folder / "LocaleDataUpdate.xml"));
    Locale::updateLanguage = eSupportLanguage::German;
    EXPECT_TRUE(Locale::UpdateLocaleData(folder.string(), &error)) << error;
    EXPECT_TRUE(std::filesystem::exists(folder / "LocaleDataUpdate.xml"));
    Locale::updateLanguage = eSupportLanguage::French;  // its merge source is missing
    EXPECT_FALSE(Locale::UpdateLocaleData(folder.string(), &error));
    EXPECT_NE(error.find("LocaleDataFr.xml"), std::string::npos);
    Locale::updateLanguage = before;
    std::filesystem::remove_all(folder);
}
