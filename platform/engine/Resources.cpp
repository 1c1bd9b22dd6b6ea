#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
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

bool SafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

std::optional<std::filesystem::path> Locate(const std::string& path, const std::vector<std::string>& roots) {
    if (!SafeRelative(path)) return std::nullopt;
    static const char* kExtensions[] = {"", ".txt", ".xml", ".json", ".bytes"};
    for (const auto& root : roots) {
        for (const char* ext : kExtensions) {
            std::filesystem::path p = std::filesystem::path(root) / (path + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

// The whole file: read at its size in one go (the text table is over a megabyte), then whatever more
// there is, to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(p, ec);
    std::string text;
    if (!ec && size > 0) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
        text.resize(static_cast<size_t>(in.gcount()));
    }
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<size_t>(in.gcount()));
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
