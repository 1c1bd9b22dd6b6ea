// Writes the screen frame table "Text/FrameInfo": the content frames of the reference layout with their
// places in the scene and reference heights, as a JSON array of {"path","orgHeight"} in packed text.
//   frameinfo --out <file>
// Stand-in data: the frames are those the interface lays out (ui/ScreenFrames.h); every machine writes the
// same bytes.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "ui/ScreenFrames.h"

int main(int argc, char** argv) {
    std::string outPath;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) outPath = argv[++i];
    }
    if (outPath.empty()) {
        std::cerr << "usage: frameinfo --out <file>\n";
        return 2;
    }
    codec::Json table = codec::Json::array();
    for (const ScreenFrames::Frame& frame : ScreenFrames::ALL)
        table.push_back(codec::Json{{"path", frame.path}, {"orgHeight", frame.orgHeight}});
    const std::string packed = ExtensionMethods::ToZip(codec::DumpJson(table));

    const std::string tmp = outPath + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << packed;
        if (!out) {
            std::cerr << "frameinfo: cannot write " << tmp << "\n";
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
        std::cerr << "frameinfo: cannot move " << tmp << " to " << outPath << "\n";
        return 1;
    }
    return 0;
}
