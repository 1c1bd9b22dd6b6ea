#pragma once
// Watches the screen size and the safe area every frame and tells subscribers when either changes: the
// urgent ones at once, the others 0.1 s later, once the first have laid the screen out again. A scheduled
// call is never cancelled: two changes within 0.1 s give two calls. Both lists are shared by the program,
// so subscribers need no reference to the watcher; a handler added twice is called twice.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

class WindowManager : public engine::Behaviour {
public:
    using ScreenSizeChangeEventHandler = std::function<void()>;

    static inline std::vector<ScreenSizeChangeEventHandler> ScreenSizeChangeFirstEvent;  // told at once
    static inline std::vector<ScreenSizeChangeEventHandler> ScreenSizeChangeEvent;       // told 0.1 s later

    engine::Vector2 lastScreenSize;
    engine::Rect lastSafeArea;

    static void FireEvent();  // every delayed handler, in subscription order

protected:
    void Awake() override;
    void Update() override;

private:
    static void Call(const std::vector<ScreenSizeChangeEventHandler>& handlers);
};
