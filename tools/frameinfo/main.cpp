// Writes the screen frame table "Text/FrameInfo": the content frames of the reference layout with their
// places in the scene and reference heights, as a JSON array of {"path","orgHeight"} in packed text.
//   frameinfo --out <file>
// Stand-in data: the frames are those the interface lays out (ui/ScreenFrames.h); every machine writes the
// same bytes.
#include <iostream>
#include <string>

#include "../ToolOutput.h"
#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "ui/ScreenFrames.h"

int main(int argc, char** argv) {
    const std::string outPath = tooloutput::OutPath(argc, argv);
    if (outPath.empty()) {
        std::cerr << "usage: frameinfo --out <file>\n";
        return 2;
    }
    codec::Json table = codec::Json::array();
    for (const ScreenFrames::Frame& frame : ScreenFrames::ALL)
        table.push_back(codec::Json{{"path", frame.path}, {"orgHeight", frame.orgHeight}});
    const std::string packed = ExtensionMethods::ToZip(codec::DumpJson(table));

    return tooloutput::WriteFile("frameinfo", outPath, packed) ? 0 : 1;
}
