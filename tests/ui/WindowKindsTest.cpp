#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "scenes/CoreScenes.h"
#include "scenes/GameScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/eMessageBoxType.h"

// The window objects are found by these names and callers compare the numbers, so both must hold.
TEST(WindowKindsTest, KindsAreConsecutiveAndNamedAsTheirObjects) {
    const auto& values = codec::EnumValues<eMessageBoxType>();
    ASSERT_EQ(values.size(), 146u);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(static_cast<int>(values[i]), static_cast<int>(i));

    struct Case {
        int value;
        const char* name;
    } cases[] = {{0, "None"},           {6, "SimpleConfirm"},  {29, "ReinforceProgress"}, {37, "ShowUserInfo2"},
                 {43, "Archivement2"},  {68, "SyncToServer"},  {96, "SearchGuildBattleProgress"},
                 {103, "Guildlnfo"},    {143, "ServerTransfer"}, {145, "ChatBlockList"}};
    for (const Case& c : cases) EXPECT_EQ(codec::EnumName(static_cast<eMessageBoxType>(c.value)), c.name);
}

// The game registers a window of its own for every kind, so the stack never has to make an empty one.
TEST(WindowKindsTest, EveryKindHasItsOwnWindow) {
    using K = eMessageBoxType;
    engine::Engine::Reset();
    Scenes::RegisterCoreTemplates();
    Scenes::RegisterGameTemplates();
    for (K kind : codec::EnumValues<K>()) {
        if (kind == K::None) continue;
        const std::string name(codec::EnumName(kind));
        EXPECT_TRUE(engine::Templates::Exists(MessageBoxManager::WINDOW_TEMPLATE_PREFIX + name)) << name;
    }
}
