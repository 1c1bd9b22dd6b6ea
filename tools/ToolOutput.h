#pragma once
// Shared by the generators: the --out argument, and a write that never leaves a half-written asset under
// the output's name (the build would take it for a finished one).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace tooloutput {

// The file named after --out, or empty.
inline std::string OutPath(int argc, char** argv) {
    std::string path;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--out") path = argv[++i];
    return path;
}

// Writes `bytes` beside `path`, then moves them into place; false with a message on stderr.
inline bool WriteFile(const char* tool, const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.close();
        if (!out) {
            std::cerr << tool << ": cannot write " << tmp << "\n";
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::cerr << tool << ": cannot move " << tmp << " to " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace tooloutput
