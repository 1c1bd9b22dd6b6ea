#pragma once
// Fuzz targets: each is a plain function over bytes, as libFuzzer calls it (return 0). A target feeds the
// bytes to one reader of outside input; where the reader's result can be written again, it also checks
// that what it writes reads back the same. A fault is reported through FuzzCheck.
//
// The normal suite replays every target over tests/fuzz/corpus/<name>/ (FuzzReplayTest); with clang,
// -DBUILD_FUZZERS=ON builds one libFuzzer executable per target (fuzz_<name>), which scripts/test.sh runs
// for a short while.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fuzz {

using Target = int (*)(const uint8_t* data, size_t size);

struct TargetInfo {
    const char* name;  // also the corpus folder
    Target fn;
};
const std::vector<TargetInfo>& Targets();

// A broken promise of a reader: by default printed and aborted (a crash to libFuzzer); the replay test
// turns it into a test failure.
void FuzzCheck(bool ok, const std::string& what);
void SetFailureHandler(std::function<void(const std::string&)> handler);

// The game's stand-ins a reader needs (settings store, language, item catalogue, a frozen clock), set up
// once per process, or again when `force` (after a test fixture reset the platform).
void PrepareGame(bool force = false);

}  // namespace fuzz

int FuzzPackedText(const uint8_t* data, size_t size);
int FuzzJson(const uint8_t* data, size_t size);
int FuzzJsonRecord(const uint8_t* data, size_t size);
int FuzzProfile(const uint8_t* data, size_t size);
int FuzzHeroes(const uint8_t* data, size_t size);
int FuzzBag(const uint8_t* data, size_t size);
int FuzzStorage(const uint8_t* data, size_t size);
int FuzzRunes(const uint8_t* data, size_t size);
int FuzzArtifacts(const uint8_t* data, size_t size);
int FuzzMail(const uint8_t* data, size_t size);
int FuzzMissions(const uint8_t* data, size_t size);
int FuzzAchievements(const uint8_t* data, size_t size);
int FuzzMaterialStorage(const uint8_t* data, size_t size);
int FuzzWorldMapDungeons(const uint8_t* data, size_t size);
int FuzzIslandStorage(const uint8_t* data, size_t size);
int FuzzSaveRecord(const uint8_t* data, size_t size);
int FuzzOtherPlayerRecord(const uint8_t* data, size_t size);
int FuzzServerList(const uint8_t* data, size_t size);
int FuzzReplyDecoders(const uint8_t* data, size_t size);
int FuzzDevServerForm(const uint8_t* data, size_t size);
