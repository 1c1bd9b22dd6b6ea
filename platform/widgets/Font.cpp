/*
 * Keeps each Font on the heap in a map by name, so pointers handed out stay valid as fonts are
 * added.
 */
#include "widgets/Font.h"

#include <map>
#include <memory>

namespace widgets {

Font* Font::Get(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Font>> fonts;
    auto& slot = fonts[name];
    if (!slot) slot.reset(new Font(name));
    return slot.get();
}

}  // namespace widgets
