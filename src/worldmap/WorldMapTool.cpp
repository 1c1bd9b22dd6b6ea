/*
 * Writes a screen's grid texts as files, replacing old ones, and stores the start mark in the
 * settings.
 */
#include "worldmap/WorldMapTool.h"

#include <filesystem>
#include <fstream>

#include "engine/Debug.h"
#include "engine/Settings.h"

namespace {

bool WriteText(const std::string& path, const std::string& text) {
    // The error code is not read here: if the folder cannot be made, the stream fails to open and
    // the check below reports it.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, so that a failure while flushing also counts.
    out.close();
    if (!out) engine::Debug::LogError("WorldMapTool: cannot write " + path);
    return static_cast<bool>(out);
}

}  // namespace

void WorldMapTool::Init() {
    if (engine::Settings::GetInt(MAP_VERSION_KEY, 0) == 1) return;
    engine::Settings::SetInt(MAP_VERSION_KEY, 1);
}

bool WorldMapTool::MakeMap(int fileIndex, const Image& image) {
    return WriteText("Assets/Main/Resources/WorldMap/map" + std::to_string(fileIndex) + ".txt", MapText(image));
}

bool WorldMapTool::MakeMapObject(int fileIndex, const Image& image) {
    return WriteText("Assets/Main/Resources/WorldMapObject/mapobject" + std::to_string(fileIndex) + ".txt",
                     MapObjectText(image));
}
