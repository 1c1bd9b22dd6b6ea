// Every fuzz target over its committed corpus (seeds and every input that ever failed), as ordinary tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "support/PlatformReset.h"

namespace fuzz {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the target type's
// namespace.
void PrintTo(const TargetInfo& target, std::ostream* os) { *os << target.name; }
}  // namespace fuzz

namespace {

std::vector<std::filesystem::path> CorpusOf(const std::string& target) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = std::filesystem::path(FUZZ_CORPUS_DIR) / target;
    // With the error code, a folder that can't be opened gives an empty list instead of throwing,
    // and the test's own assertion reports it.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps runs comparable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FuzzReplay : public ::testing::TestWithParam<fuzz::TargetInfo> {
protected:
    void SetUp() override {
        testsupport::ResetPlatform();
        // Forced, because the prepared flag outlives a test and would otherwise skip the setup
        // after the reset.
        fuzz::PrepareGame(true);
    }
    void TearDown() override {
        // The handler refers to locals of the test body, which are gone by now.
        fuzz::SetFailureHandler(nullptr);
        testsupport::ResetPlatform();
    }
};

TEST_P(FuzzReplay, CorpusReadsWithoutFault) {
    const fuzz::TargetInfo& target = GetParam();
    const std::vector<std::filesystem::path> files = CorpusOf(target.name);
    ASSERT_FALSE(files.empty()) << "no corpus in " << FUZZ_CORPUS_DIR << "/" << target.name;
    for (const std::filesystem::path& file : files) {
        // Set anew per file so a failure names its input; with a handler set, a failed check
        // returns instead of aborting, and the remaining files still run.
        fuzz::SetFailureHandler([&](const std::string& what) { ADD_FAILURE() << file.filename() << ": " << what; });
        const std::string bytes = ReadFile(file);
        try {
            target.fn(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        } catch (const std::exception& e) {
            ADD_FAILURE() << file.filename() << ": an exception got past the reader: " << e.what();
        }
    }
}

// The target's name ends the test's name, as in Targets/FuzzReplay.CorpusReadsWithoutFault/json,
// so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzz::Targets()),
                         [](const ::testing::TestParamInfo<fuzz::TargetInfo>& info) { return std::string(info.param.name); });

}  // namespace
