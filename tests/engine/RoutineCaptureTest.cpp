#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace engine;

namespace {
struct Host : Behaviour {};

// The named-wait form keeps an owning capture alive exactly once (the sanitizers catch a double free).
Routine coWaitOnShared(std::shared_ptr<int> value, bool* resumed) {
    WaitUntil wait{[value] { return *value > 2; }};
    co_await std::move(wait);
    *resumed = true;
}
}  // namespace

TEST(RoutineCapture, NamedWaitWithOwningCaptureIsReleasedOnce) {
    Engine::Reset();
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    auto value = std::make_shared<int>(0);
    bool resumed = false;
    host->StartCoroutine(coWaitOnShared(value, &resumed));
    for (int i = 0; i < 5; ++i) {
        ++*value;
        Engine::Step();
    }
    EXPECT_TRUE(resumed);
    Engine::Reset();
    EXPECT_EQ(value.use_count(), 1);
}
