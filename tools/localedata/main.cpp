// Writes the localisation table "Text/LocaleData" from the Locale::Text("...") texts of our sources:
//   localedata --out <file.xml> <source folder or file>...
// Folders are walked for .cpp and .h files in name order, so that every machine writes the same table.
// Maintenance on a folder of text resources holding LocaleData.xml (each writes one file into it):
//   localedata --update-hash-code <text folder>                 -> ResultUpdate.xml
//   localedata --update-locale-data <Language> <text folder>    -> LocaleDataUpdate.xml (from LocaleDataJp.xml ...)
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../ToolOutput.h"
#include "core/Locale.h"

namespace fs = std::filesystem;

namespace {

// Dispatches on `argv[1]`, which `main` has already checked exists. Each mode needs its exact
// argument count, so a missing or extra argument falls through to the usage text. Returns 2 for a
// bad command line, 1 when the `Locale` call fails and 0 on success.
int Maintain(int argc, char** argv) {
    const std::string mode = argv[1];
    std::string error;
    if (mode == "--update-hash-code" && argc == 3) {
        if (!Locale::UpdateHashCode(argv[2], &error)) {
            std::cerr << "localedata: " << error << "\n";
            return 1;
        }
        std::cout << "localedata: wrote " << (fs::path(argv[2]) / "ResultUpdate.xml").string() << "\n";
        return 0;
    }
    if (mode == "--update-locale-data" && argc == 4) {
        eSupportLanguage language{};
        // `Max` is refused even if it parses as a name.
        if (!codec::EnumParse(argv[2], language) || language == eSupportLanguage::Max) {
            std::cerr << "localedata: no such language: " << argv[2] << "\n";
            return 2;
        }
        // `UpdateLocaleData` is passed only the folder, so the language has to be set here before
        // the call.
        Locale::updateLanguage = language;
        std::vector<std::string> log;
        const bool ok = Locale::UpdateLocaleData(argv[3], &error, &log);
        // Printed before `ok` is tested, so a failed run still shows the lines logged up to that
        // point.
        for (const std::string& line : log) std::cout << line << "\n";
        if (!ok) {
            std::cerr << "localedata: " << error << "\n";
            return 1;
        }
        if (language == eSupportLanguage::Korean) std::cout << "localedata: Korean is the table's own language; nothing merged\n";
        else std::cout << "localedata: wrote " << (fs::path(argv[3]) / "LocaleDataUpdate.xml").string() << "\n";
        return 0;
    }
    std::cerr << "usage: localedata --update-hash-code <text folder>\n"
                 "       localedata --update-locale-data <Language> <text folder>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // `rfind` with position 0 is a prefix test. A misspelt mode such as `--update-hash` therefore
    // ends in the usage text of `Maintain` instead of being looked up as a source path.
    if (argc >= 2 && std::string_view(argv[1]).rfind("--update-", 0) == 0) return Maintain(argc, argv);
    std::string outPath;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            outPath = argv[++i];
            continue;
        }
        fs::path p(arg);
        // With an error code these queries return false instead of throwing, so a nonexistent path
        // reaches the last branch and its message.
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            for (const auto& entry : fs::recursive_directory_iterator(p, ec)) {
                std::string ext = entry.path().extension().string();
                // The extension filter is case-sensitive and applies to walked folders only; a
                // file named on the command line is taken whatever its extension.
                if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
            }
        } else if (fs::is_regular_file(p, ec)) {
            files.push_back(p);
        } else {
            std::cerr << "localedata: no such source: " << arg << "\n";
            return 1;
        }
    }
    if (outPath.empty()) {
        std::cerr << "usage: localedata --out <file.xml> <source folder or file>...\n";
        return 2;
    }
    // Directory iteration order is unspecified, so the whole list is sorted, which also makes the
    // argument order irrelevant. `generic_string` compares with forward slashes on every platform.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.generic_string() < b.generic_string();
    });
    std::string sources;  // every file, concatenated
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        sources += text.str();
        // Keeps a file without a final newline from running into the next one: a closing `// end`
        // would otherwise swallow the following `#include`.
        sources += '\n';
    }
    std::vector<std::string> added;
    std::string xml = Locale::MakeXML(sources, {}, &added);

    std::error_code ec;
    // `ec` is deliberately not tested: a bare file name has an empty parent path, and if a needed
    // folder is absent `WriteFile` fails and reports it.
    fs::create_directories(fs::path(outPath).parent_path(), ec);
    if (!tooloutput::WriteFile("localedata", outPath, xml)) return 1;
    std::cout << "localedata: " << added.size() << " texts from " << files.size() << " files\n";
    return 0;
}
