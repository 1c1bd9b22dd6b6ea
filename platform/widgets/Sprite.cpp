/*
 * Clamps the fill and sizes the widget from its atlas entry; without an entry the size stays.
 */
#include "widgets/Sprite.h"

#include <algorithm>

namespace widgets {

void Sprite::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Sprite::MakePixelPerfect() {
    if (const SpriteData* s = GetAtlasSprite()) SetDimensions(s->width, s->height);
}

}  // namespace widgets
