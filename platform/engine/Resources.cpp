#include "engine/Resources.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "engine/MainThread.h"

#ifndef ENGINE_DEFAULT_ASSET_DIRS
#define ENGINE_DEFAULT_ASSET_DIRS "assets"
#endif

namespace engine {

namespace {
std::vector<std::string> DefaultRoots() {
    std::vector<std::string> roots;
    std::string all = ENGINE_DEFAULT_ASSET_DIRS;
    size_t start = 0;
    while (start <= all.size()) {
        size_t colon = all.find(':', start);
        std::string part = all.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!part.empty()) roots.push_back(part);
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return roots;
}

std::vector<std::string>& Roots() {
    static std::vector<std::string> roots = DefaultRoots();
    return roots;
}

// No leading '/' and no ".." among the parts between the slashes, as a path's parts would show them.
bool SafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        if (std::string_view(path).substr(start, slash - start) == "..") return false;
        start = slash + 1;
    }
    return true;
}

// A root and a relative path joined as the path's `/` joins them (no second slash after one that ends the
// root; an empty root adds none), tried by a stat of the text: each candidate of each read costs a stat
// alone, no path parsed into its parts.
std::optional<std::string> Locate(const std::string& path, const std::vector<std::string>& roots) {
    if (!SafeRelative(path)) return std::nullopt;
    static const char* kExtensions[] = {"", ".txt", ".xml", ".json", ".bytes"};
    std::string candidate;
    for (const auto& root : roots) {
        for (const char* ext : kExtensions) {
            candidate.assign(root);
            if (!root.empty() && root.back() != '/') candidate += '/';
            candidate += path;
            candidate += ext;
            struct stat st;
            if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return candidate;
        }
    }
    return std::nullopt;
}

// The whole file into `grow(n)`'s storage of n bytes, which keeps the bytes before n: read at its size in
// one go (the text table is over a megabyte), then whatever more there is, to its end. The length read.
template <class Grow>
std::optional<size_t> ReadWhole(const std::string& p, Grow grow) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    struct stat st;
    const bool sized = ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    const auto size = sized ? static_cast<uintmax_t>(st.st_size) : 0;
    size_t length = 0;
    if (sized && size > 0) {
        char* data = grow(static_cast<size_t>(size));
        in.read(data, static_cast<std::streamsize>(size));
        length = static_cast<size_t>(in.gcount());
    }
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        const size_t more = static_cast<size_t>(in.gcount());
        std::copy(chunk, chunk + more, grow(length + more) + length);
        length += more;
    }
    return length;
}

std::optional<std::string> ReadFile(const std::string& p) {
    std::string text;
    const std::optional<size_t> length = ReadWhole(p, [&text](size_t n) {
        text.resize(n);
        return text.data();
    });
    if (!length) return std::nullopt;
    text.resize(*length);
    return text;
}
}  // namespace

void Resources::SetSearchRoots(std::vector<std::string> roots) { Roots() = std::move(roots); }
const std::vector<std::string>& Resources::SearchRoots() { return Roots(); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto p = Locate(path, Roots());
    if (!p) return std::nullopt;
    return ReadFile(*p);
}

std::optional<TextBytes> Resources::LoadBytes(const std::string& path) {
    auto p = Locate(path, Roots());
    if (!p) return std::nullopt;
    TextBytes bytes;
    size_t capacity = 0;
    const std::optional<size_t> length = ReadWhole(*p, [&](size_t n) {
        if (n > capacity) {
            // A file that grew while read: the bytes so far move to a larger block.
            const size_t larger = std::max(n, 2 * capacity);
            std::unique_ptr<char[]> block(new char[larger]);  // left uncleared: the read fills it
            std::copy(bytes.data_.get(), bytes.data_.get() + bytes.size_, block.get());
            bytes.data_ = std::move(block);
            capacity = larger;
        }
        bytes.size_ = n;
        return bytes.data_.get();
    });
    if (!length) return std::nullopt;
    bytes.size_ = *length;
    return bytes;
}

bool Resources::Exists(const std::string& path) { return Locate(path, Roots()).has_value(); }

std::shared_ptr<TextRequest> Resources::LoadTextAsync(const std::string& path) {
    auto request = std::make_shared<TextRequest>();
    std::vector<std::string> roots = Roots();
    std::thread([request, path, roots] {
        std::optional<std::string> text;
        if (auto p = Locate(path, roots)) text = ReadFile(*p);
        MainThread::Post([request, text = std::move(text)]() mutable {
            request->found = text.has_value();
            if (text) request->text = std::move(*text);
            request->isDone = true;
        });
    }).detach();
    return request;
}

std::shared_ptr<TextRequest> Resources::UnloadUnusedAssets() {
    auto request = std::make_shared<TextRequest>();
    request->isDone = true;
    request->found = true;
    return request;
}

}  // namespace engine
