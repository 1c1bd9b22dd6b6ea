#include "widgets/FullScreenImage.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/Screen.h"

namespace widgets {

UIRoot* FullScreenImage::Root() {
    // A new parent here or above moves this transform's current version on (it is read, so not left stale).
    const uint64_t version = transform().currentFrameVersion();
    if (found_.kept && found_.frameVersion == version && found_.rootsMade == UIRoot::made()) {
        UIRoot* root = found_.root.get();
        if (root || !found_.found) return root;  // a root destroyed since is looked for again
    }
    UIRoot* root = UIRoot::Find(gameObject());
    found_ = {true, root != nullptr, engine::Ref<UIRoot>(root), version, UIRoot::made()};
    return root;
}

void FullScreenImage::FitToScreen() {
    UIRoot* root = Root();
    engine::Vector2 size = root ? root->screenSize()
                                : engine::Vector2{static_cast<float>(engine::Screen::width()),
                                                  static_cast<float>(engine::Screen::height())};
    // The virtual screen seldom changes: its rounding is worked out again only when it did.
    const uint64_t bits = std::bit_cast<uint64_t>(size);
    if (!fitted_.kept || fitted_.size != bits)
        fitted_ = {true, bits, static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
    SetDimensions(fitted_.width, fitted_.height);
}

void FullScreenImage::OnEnable() {
    Widget::OnEnable();
    FitToScreen();
}

void FullScreenImage::Update() {
    Widget::Update();
    FitToScreen();
}

}  // namespace widgets
