#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Random.h"

TEST(Debug, KeepsLinesForReadBack) {
    engine::Debug::Clear();
    engine::Debug::Log("hello");
    engine::Debug::LogError("bad thing");
    auto lines = engine::Debug::Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].level, engine::LogLevel::Error);
    EXPECT_EQ(engine::Debug::CountContaining("bad", engine::LogLevel::Error), 1);
    EXPECT_EQ(engine::Debug::CountContaining("bad", engine::LogLevel::Log), 0);
}

TEST(Debug, AFullLogDropsItsOldestLinesAndReadsBackOldestFirst) {
    engine::Debug::Clear();
    engine::Debug::SetCapacity(3);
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
    engine::Debug::LogRepeated("none", 0);
    engine::Debug::LogRepeated("c", 3);
    std::vector<std::string> texts;
    for (const auto& line : engine::Debug::Lines()) texts.push_back(line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"b", "c", "c", "c"}));
    EXPECT_EQ(engine::Debug::CountContaining("c", engine::LogLevel::Log), 3);
    engine::Debug::SetCapacity(10000);
    engine::Debug::Clear();
}

TEST(Random, SeededRangesRepeatAndStayInBounds) {
    engine::Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(engine::Random::Range(0, 3));
    engine::Random::InitState(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(engine::Random::Range(0, 3), first[i]);
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 3);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = engine::Random::Value();
        EXPECT_TRUE(f >= 0.0f && f <= 1.0f);
    }
}
