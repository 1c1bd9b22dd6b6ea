#pragma once
// Text assets read by resource path ("Text/LocaleData") from the asset folders, without extension.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRequest {
    bool isDone = false;
    bool found = false;
    std::string text;
};

// A file's bytes as read: a reader that parses a large text in place takes them without the string's
// clearing of its storage before the read and without a copy.
class TextBytes {
public:
    std::string_view view() const { return {data_.get(), size_}; }
    size_t size() const { return size_; }

private:
    friend class Resources;
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
};

class Resources {
public:
    // Folders searched in order; by default the build's asset folders.
    static void SetSearchRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& SearchRoots();

    // Tries the path as given, then with .txt, .xml, .json and .bytes. Paths that climb out are refused.
    static std::optional<std::string> LoadText(const std::string& path);
    // The same file's bytes, as LoadText reads them.
    static std::optional<TextBytes> LoadBytes(const std::string& path);
    static bool Exists(const std::string& path);
    // Reads on a worker thread; the request completes on the main thread at the start of a later frame.
    static std::shared_ptr<TextRequest> LoadTextAsync(const std::string& path);
    // Nothing is cached here, so there is nothing to release; the request is done at once.
    static std::shared_ptr<TextRequest> UnloadUnusedAssets();
};

}  // namespace engine
