#pragma once
// A label font, known by name. Fonts are assets of the scene: one object per name for the whole run, so
// labels and managers compare them by identity. Every font prints with the one metric of TextMetric.h.
#include <string>

namespace widgets {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Font {
public:
    const std::string& name() const { return name_; }
    static Font* Get(const std::string& name);  // made on first use

private:
    explicit Font(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

}  // namespace widgets
