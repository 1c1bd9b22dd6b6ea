/*
 * Exercises the engine's line log and its seeded random numbers. The log is static state shared by
 * the tests in the process, so each log test starts with Clear, and those that change the capacity
 * set 10000 and clear again before they end, which keeps the next test from inheriting a tiny log.
 * The expectations go from fixed short sequences to a long seeded comparison against a plain deque
 * that does the same work in the simplest way.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Random.h"

TEST(Debug, KeepsLinesForReadBack) {
    engine::Debug::Clear();
    engine::Debug::Log("hello");
    engine::Debug::LogError("bad thing");
    auto lines = engine::Debug::Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Lines come back oldest first, so index 1 is the second call, the error.
    EXPECT_EQ(lines[1].level, engine::LogLevel::Error);
    EXPECT_EQ(engine::Debug::CountContaining("bad", engine::LogLevel::Error), 1);
    EXPECT_EQ(engine::Debug::CountContaining("bad", engine::LogLevel::Log), 0);
}

TEST(Debug, AFullLogDropsItsOldestLinesAndReadsBackOldestFirst) {
    engine::Debug::Clear();
    engine::Debug::SetCapacity(3);
    // Five lines into room for three: "a" and "b" are pushed out, and "c", "d", "e" remain.
    for (const char* text : {"a", "b", "c", "d", "e"}) engine::Debug::Log(text);
    auto texts = [] {
        std::vector<std::string> out;
        for (const auto& line : engine::Debug::Lines()) out.push_back(line.text);
        return out;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"c", "d", "e"}));
    engine::Debug::SetCapacity(2);  // shrinking keeps the newest
    EXPECT_EQ(texts(), (std::vector<std::string>{"d", "e"}));
    engine::Debug::LogWarning("f");
    EXPECT_EQ(texts(), (std::vector<std::string>{"e", "f"}));
    EXPECT_EQ(engine::Debug::CountContaining("f", engine::LogLevel::Warning), 1);
    engine::Debug::SetCapacity(10);  // growing keeps every line, then fills
    engine::Debug::Log("g");
    EXPECT_EQ(texts(), (std::vector<std::string>{"e", "f", "g"}));
    engine::Debug::SetCapacity(10000);
    engine::Debug::Clear();
}

// A line logged n times at once is n lines, filling the log and then wrapping it like n calls.
TEST(Debug, ALineLoggedTimesOverIsThatManyLines) {
    engine::Debug::Clear();
    engine::Debug::SetCapacity(4);
    engine::Debug::Log("a");
    engine::Debug::LogRepeated("b", 2);
    // Zero repeats must leave no trace: an empty entry here would show up in the list or take up
    // room.
    engine::Debug::LogRepeated("none", 0);
    // By now six lines were logged, a b b c c c, and room for four leaves b c c c: the older of
    // the two b lines goes, so a repeat can be cut in the middle.
    engine::Debug::LogRepeated("c", 3);
    std::vector<std::string> texts;
    for (const auto& line : engine::Debug::Lines()) texts.push_back(line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"b", "c", "c", "c"}));
    EXPECT_EQ(engine::Debug::CountContaining("c", engine::LogLevel::Log), 3);
    engine::Debug::SetCapacity(10000);
    engine::Debug::Clear();
}

// Lines kept as runs read back as the plain list of the newest lines would: a seeded mix of single lines,
// repeats that merge with the line before, repeats longer than the log, clears and capacity changes.
TEST(Debug, RunsOfLinesReadBackAsThePlainNewestLines) {
    struct Kept {
        engine::LogLevel level;
        std::string text;
    };
    std::deque<Kept> model;
    size_t capacity = 5;
    engine::Debug::Clear();
    engine::Debug::SetCapacity(capacity);
    uint32_t seed = 12345;
    // A linear congruential step whose unsigned overflow wraps by definition, so the run is the
    // same everywhere. The low eight bits are dropped because they repeat with short periods in
    // such a generator.
    auto next = [&seed](uint32_t n) { return ((seed = seed * 1664525u + 1013904223u) >> 8) % n; };
    for (int step = 0; step < 4000; ++step) {
        // Only three texts are in play, so that equal neighbours, which may merge, come up often.
        const std::string text(1, static_cast<char>('a' + next(3)));
        switch (next(12)) {
            case 0:
                engine::Debug::Clear();
                model.clear();
                break;
            case 1:
                capacity = 1 + next(8);
                engine::Debug::SetCapacity(capacity);
                break;
            case 2:
            case 3:
            case 4: {
                // From 0 to 11 repeats against a capacity of 1 to 8, which covers no line at all
                // as well as more lines than fit.
                const size_t times = next(12);
                engine::Debug::LogRepeated(text, times);
                for (size_t k = 0; k < times; ++k) model.push_back({engine::LogLevel::Log, text});
                break;
            }
            case 5:
                engine::Debug::LogWarning(text);
                // The text may equal that of a Log line just before it, so the level has to keep
                // the two apart.
                model.push_back({engine::LogLevel::Warning, text});
                break;
            default:
                engine::Debug::Log(text);
                model.push_back({engine::LogLevel::Log, text});
        }
        while (model.size() > capacity) model.pop_front();
        const auto lines = engine::Debug::Lines();
        ASSERT_EQ(lines.size(), model.size()) << "step " << step;
        // Texts are one letter long, so containing "a" and being "a" are the same; warnings with
        // that text are left out of the count.
        int as = 0;
        for (size_t k = 0; k < lines.size(); ++k) {
            ASSERT_EQ(lines[k].text, model[k].text) << "step " << step << " line " << k;
            ASSERT_EQ(lines[k].level, model[k].level) << "step " << step << " line " << k;
            as += model[k].level == engine::LogLevel::Log && model[k].text == "a";
        }
        ASSERT_EQ(engine::Debug::CountContaining("a", engine::LogLevel::Log), as) << "step " << step;
    }
    engine::Debug::SetCapacity(10000);
    engine::Debug::Clear();
}

TEST(Random, SeededRangesRepeatAndStayInBounds) {
    engine::Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(engine::Random::Range(0, 3));
    engine::Random::InitState(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(engine::Random::Range(0, 3), first[i]);
    // The upper bound is exclusive for whole numbers: Range(0, 3) gives 0, 1 or 2. An empty range,
    // as below, gives its lower bound.
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 3);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = engine::Random::Value();
        // Unlike the whole-number range, both ends are allowed here, 1.0 included.
        EXPECT_TRUE(f >= 0.0f && f <= 1.0f);
    }
}
