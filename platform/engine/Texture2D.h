#pragma once
// A picture asset by resource path ("BG/r1"). Headless: no pixels; a texture is its path and size, and the
// set of textures that exist is registered by the run or a test (the pictures are content, not code).
#include <string>
#include <vector>

namespace engine {

class Texture2D {
public:
    const std::string& path() const { return path_; }
    std::string name() const;  // last part of the path
    int width() const { return width_; }
    int height() const { return height_; }

    // Registers (or resizes) the texture at `path`; it lives for the run.
    static Texture2D* Register(const std::string& path, int width, int height);
    static Texture2D* Load(const std::string& path);  // null when none is registered there
    static bool Exists(const std::string& path) { return Load(path) != nullptr; }
    // Every texture directly in `folder` ("BG"), in path order.
    static std::vector<Texture2D*> LoadAll(const std::string& folder);

private:
    Texture2D(std::string path, int w, int h) : path_(std::move(path)), width_(w), height_(h) {}
    std::string path_;
    int width_, height_;
};

}  // namespace engine
