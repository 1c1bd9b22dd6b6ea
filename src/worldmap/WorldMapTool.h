#pragma once
// The world map's first-run mark and the authoring step that turns a screen's map images into its two
// grid texts (the walk grid and the object grid read by NodeManager). The game itself only calls Init;
// the stand-in map generator (tools/worldmapgrid) authors its texts through MapText and MapObjectText.
//
// A text holds one digit per pixel, the image's top row first, each row left to right, no separators.
// An image must be 175 × 150 for the game to read the result.
#include <string>
#include <vector>

#include "engine/Math.h"

class WorldMapTool {
public:
    static constexpr const char* MAP_VERSION_KEY = "MapV8";  // 1 once the game has started here; nothing reads it

    // A picture of one screen; pixel rows count from the bottom, as the editor's images do.
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<engine::Color> pixels;  // row by row from the bottom row

        Image() = default;
        Image(int w, int h, engine::Color fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
        engine::Color GetPixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
        void SetPixel(int x, int y, engine::Color c) { pixels[static_cast<size_t>(y) * width + x] = c; }
    };

    static void Init();  // stores 1 under "MapV8" unless it is there already

    // Walk grid: '0' for opaque white (the four squared channel differences from 1 sum below 1e-10), '1'
    // for every other pixel.
    static std::string MapText(const Image& image) {
        return Digits(image, [](engine::Color c) {
            const float dr = c.r - 1, dg = c.g - 1, db = c.b - 1, da = c.a - 1;
            return dr * dr + dg * dg + db * db + da * da < 1e-10f ? '0' : '1';
        });
    }
    // Object grid, red, green and blue compared exactly, alpha ignored: black '1', red '2' (a resource
    // object), magenta '3' (a world-map dungeon), green '4' (an NPC spot), any other colour '0'.
    static std::string MapObjectText(const Image& image) {
        return Digits(image, [](engine::Color c) {
            if (c.r == 0 && c.g == 0 && c.b == 0) return '1';
            if (c.r == 1 && c.g == 0 && c.b == 0) return '2';
            if (c.r == 1 && c.g == 0 && c.b == 1) return '3';
            if (c.r == 0 && c.g == 1 && c.b == 0) return '4';
            return '0';
        });
    }
    // Write the text of screen fileIndex under the editor's resource folder
    // ("Assets/Main/Resources/WorldMap/map{0}.txt", "Assets/Main/Resources/WorldMapObject/mapobject{0}.txt");
    // false when it cannot be written.
    static bool MakeMap(int fileIndex, const Image& image);
    static bool MakeMapObject(int fileIndex, const Image& image);

private:
    template <class Digit>
    static std::string Digits(const Image& image, Digit digit) {
        std::string text;
        text.reserve(image.pixels.size());
        for (int y = image.height - 1; y >= 0; --y)
            for (int x = 0; x < image.width; ++x) text.push_back(digit(image.GetPixel(x, y)));
        return text;
    }
};
