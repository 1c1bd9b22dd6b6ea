#pragma once
// Switches scenes through the small Bridge scene, which loads the target behind its own progress bar.
// Persists across scene loads, so the target survives the switch into the bridge.
#include "core/Singleton.h"
#include "core/eSCENE.h"
#include "engine/Routine.h"

class BridgeSceneManager;

class LoadSceneManager : public SingletonMono<LoadSceneManager> {
public:
    eSCENE sceneToLoad = eSCENE::Start;
    eSCENE prevLoadScene = eSCENE::Start;  // what sceneToLoad was before the last switch

    static void LoadSceneByBridge(eSCENE scene);  // records the target and loads "Bridge" at once
    void LoadScene();                             // the bridge scene's load of the target

private:
    engine::Routine coLoadScene(engine::Ref<BridgeSceneManager> bridge);
};
