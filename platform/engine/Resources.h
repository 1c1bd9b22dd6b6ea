#pragma once
// Text assets read by resource path ("Text/LocaleData") from the asset folders, without extension.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TextRequest {
    bool isDone = false;
    bool found = false;
    std::string text;
};

class Resources {
public:
    // Folders searched in order; by default the build's asset folders.
    static void SetSearchRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& SearchRoots();

    // Tries the path as given, then with .txt, .xml, .json and .bytes. Paths that climb out are refused.
    static std::optional<std::string> LoadText(const std::string& path);
    static bool Exists(const std::string& path);
    // Reads on a worker thread; the request completes on the main thread at the start of a later frame.
    static std::shared_ptr<TextRequest> LoadTextAsync(const std::string& path);
    // Nothing is cached here, so there is nothing to release; the request is done at once.
    static std::shared_ptr<TextRequest> UnloadUnusedAssets();
};

}  // namespace engine
