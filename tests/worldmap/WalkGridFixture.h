#pragma once
// A started player state (Korean, the clock frozen) with the walk grid built from grid texts a test
// authors itself, or from the game's own generated ones.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "player/PlayerFixture.h"
#include "worldmap/NodeManager.h"
#include "worldmap/WorldMap.h"

class WalkGridTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        roots = engine::Resources::SearchRoots();
        folder = std::filesystem::temp_directory_path() / ("walkgrid-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        WorldMap::mapOffsetY = 0;
    }
    void TearDown() override {
        engine::Resources::SetSearchRoots(roots);
        std::filesystem::remove_all(folder);
        WorldMap::mapOffsetY = 0;
        PlayerTest::TearDown();
    }

    // Screen s's walk and object rows (top row first), read before the game's own texts.
    void Author(int screen, const std::vector<std::string>& walk, const std::vector<std::string>& marks) {
        Write("WorldMap/map" + std::to_string(screen) + ".txt", walk);
        Write("WorldMapObject/mapobject" + std::to_string(screen) + ".txt", marks);
        std::vector<std::string> search = roots;
        search.insert(search.begin(), folder.string());
        engine::Resources::SetSearchRoots(search);
    }
    // Starts the build and steps until it has finished.
    NodeManager* Build(int width, int height, int mapCount, engine::GameObject* pivot = nullptr) {
        NodeManager* grid = NodeManager::Instance();
        grid->Init(width, height, mapCount, pivot);
        for (int i = 0; i < mapCount + 2 && !grid->inited; ++i) engine::Engine::Step();
        return grid;
    }
    NodeManager* BuildForest() { return Build(175, 150, 6); }

    std::vector<std::string> roots;
    std::filesystem::path folder;

private:
    void Write(const std::string& path, const std::vector<std::string>& rows) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream out(folder / path, std::ios::binary);
        for (const std::string& r : rows) out << r;
    }
};
