#pragma once
// The Bridge scene's view: a progress bar with "{0}%" while LoadSceneManager loads the target scene.
#include "core/Singleton.h"
#include "core/iFadeInOut.h"

namespace widgets {
class FullScreenImage;
class Label;
class Sprite;
}  // namespace widgets

class BridgeSceneManager : public SingletonMono_Destroyable<BridgeSceneManager>, public iFadeInOut {
public:
    engine::Ref<widgets::Sprite> progress;
    engine::Ref<widgets::Label> progressPercentage;
    engine::Ref<widgets::FullScreenImage> screen;  // backdrop; the loading does not touch it

    void UpdateProgress(float value);  // fill and "{0}%" with the percentage raised to a whole number
    void OnComplete(eFadeType, eFadeEffectType) override {}

protected:
    void Start() override;
};
