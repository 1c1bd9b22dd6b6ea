// Writes one of the forest map's twelve grid texts (stand-in data: there are no map images, so this paints
// them, the same on every machine, and turns them into text by the world map tool's own rules). Each of
// the six screens is 175 × 150 cells:
// - the walk grid: a road three cells wide that winds from the screen's bottom-left corner to its top-left
//   corner (right along the bottom, then left, right and left again higher up), joining the screens below
//   and above, so the walkable cells of all six screens are one region and every base camp has a road;
//   the grid's very first cell (top screen, top-left) stays blocked, as no search can end there;
// - the object grid: on screen 0 the four resource objects on the road (mine wagon, lumber box, flower box
//   in that row from the left, the worker base lower down) and the six NPC spots beside it (the worker by
//   its base, then gardener, logger, alchemist, smith, merchant going up); two world-map dungeons on every
//   screen and a third on the top one, thirteen from the bottom up.
//
//   worldmapgrid --out FILE --screen S --grid walk|object
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../ToolOutput.h"
#include "worldmap/WorldMapTool.h"

namespace {

constexpr int kWidth = 175, kHeight = 150, kScreens = 6;

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kMagenta{1, 0, 1, 1};
const engine::Color kGreen{0, 1, 0, 1};

// Rows count from the screen's top here; the image's rows count from its bottom.
void Paint(WorldMapTool::Image& image, int row, int column, engine::Color colour) {
    image.SetPixel(column, kHeight - 1 - row, colour);
}

void PaintRect(WorldMapTool::Image& image, int top, int bottom, int left, int right, engine::Color colour) {
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) Paint(image, r, c, colour);
}

WorldMapTool::Image WalkImage(int screen) {
    WorldMapTool::Image image(kWidth, kHeight, kWhite);
    struct Band {
        int top, bottom, left, right;
    };
    const Band road[] = {
        {144, 149, 0, 2},    // up from the screen below
        {144, 146, 0, 164},  // along the bottom
        {100, 146, 162, 164},
        {100, 102, 10, 164},
        {52, 102, 10, 12},
        {52, 54, 10, 164},
        {6, 54, 162, 164},
        {6, 8, 0, 164},
        {0, 8, 0, 2},        // on to the screen above
    };
    for (const Band& b : road) PaintRect(image, b.top, b.bottom, b.left, b.right, kBlack);
    if (screen == kScreens - 1) Paint(image, 0, 0, kWhite);
    return image;
}

WorldMapTool::Image ObjectImage(int screen) {
    WorldMapTool::Image image(kWidth, kHeight, kWhite);
    if (screen == 0) {
        for (int column : {40, 80, 120}) Paint(image, 101, column, kRed);  // mine wagon, lumber box, flower box
        Paint(image, 145, 60, kRed);                                        // worker base
        Paint(image, 147, 66, kGreen);   // worker
        Paint(image, 104, 120, kGreen);  // gardener, by the flower box
        Paint(image, 104, 80, kGreen);   // logger, by the lumber box
        Paint(image, 70, 30, kGreen);    // alchemist
        Paint(image, 50, 100, kGreen);   // smith
        Paint(image, 30, 140, kGreen);   // merchant
    }
    Paint(image, 125, 150, kMagenta);
    Paint(image, 40, 140, kMagenta);
    if (screen == kScreens - 1) Paint(image, 20, 60, kMagenta);
    return image;
}

std::string Arg(int argc, char** argv, std::string_view name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == name) return argv[i + 1];
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string outPath = tooloutput::OutPath(argc, argv);
    const std::string screenText = Arg(argc, argv, "--screen"), grid = Arg(argc, argv, "--grid");
    const int screen = screenText.empty() ? -1 : std::atoi(screenText.c_str());
    if (outPath.empty() || screen < 0 || screen >= kScreens || (grid != "walk" && grid != "object")) {
        std::fprintf(stderr, "usage: worldmapgrid --out FILE --screen 0..5 --grid walk|object\n");
        return 2;
    }
    const std::string text =
        grid == "walk" ? WorldMapTool::MapText(WalkImage(screen)) : WorldMapTool::MapObjectText(ObjectImage(screen));
    return tooloutput::WriteFile("worldmapgrid", outPath, text) ? 0 : 1;
}
