#pragma once
// The loading spinner for waits on the game server: while shown, no UI camera takes touches. Shows are not
// counted: one hide undoes any number of shows; the UI camera gets the mask of the screen shown then, others Init's.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace engine {
class Camera;
}
namespace widgets {
class SpriteAnimation;
}

class LoadingManager : public SingletonMono_Destroyable<LoadingManager> {
public:
    engine::Ref<engine::GameObject> loading;           // the spinner's root
    engine::Ref<widgets::SpriteAnimation> loadingAni;  // the spinning icon
    std::vector<engine::Ref<engine::Camera>> uiCameras;
    std::vector<int> layerMaskList;  // each camera's touch mask as Init found it, in the order of uiCameras

    void Init();  // remembers the cameras' masks; once, when the game scene starts
    void SetShowIndicator(bool show);
};
