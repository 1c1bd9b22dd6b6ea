// The engine's component-to-behaviour test against dynamic_cast, for every way a component's parts can lie
// in its complete object, asked again and again (the remembered answers) and in mixed order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BehaviourCast.h"
#include "engine/Component.h"

namespace {

class PlainPart : public engine::Component {};
class Script : public engine::Behaviour {};
class DeeperScript : public Script {};
struct Extra {
    virtual ~Extra() = default;
    int padding[7] = {};
};
// The Behaviour part away from the object's start.
class ScriptAfterExtra : public Extra, public engine::Behaviour {};
class PlainAfterExtra : public Extra, public engine::Component {};

TEST(BehaviourCast, AnswersAsDynamicCastDoesForEveryLayout) {
    std::vector<std::unique_ptr<engine::Component>> parts;
    for (int round = 0; round < 3; ++round) {
        parts.push_back(std::make_unique<PlainPart>());
        parts.push_back(std::make_unique<Script>());
        parts.push_back(std::make_unique<DeeperScript>());
        parts.push_back(std::make_unique<ScriptAfterExtra>());
        parts.push_back(std::make_unique<PlainAfterExtra>());
    }
    for (int pass = 0; pass < 2; ++pass)
        for (auto& part : parts) EXPECT_EQ(engine::AsBehaviour(part.get()), dynamic_cast<engine::Behaviour*>(part.get()));
    EXPECT_EQ(engine::AsBehaviour(parts[0].get()), nullptr);
    EXPECT_NE(engine::AsBehaviour(parts[3].get()), nullptr);
    EXPECT_EQ(engine::AsBehaviour(nullptr), nullptr);
}

}  // namespace
