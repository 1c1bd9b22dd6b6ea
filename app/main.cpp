// The game, headless. For now: boots the engine, opens the launch scene (which loads the Game scene behind
// its progress bar, logging its progress), runs a few seconds and exits.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
    double seconds = 3.0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (a == "--help") {
            std::puts("usage: app [--seconds N]");
            return 0;
        }
    }
    engine::Engine::Reset();
    Scenes::RegisterAll();
    engine::Debug::SetEcho(true);
    engine::SceneManager::LoadScene("Start");
    engine::Engine::RunSeconds(seconds);
    std::printf("app: ran %lld frames of scene %s (%.1f s of game time)\n",
                static_cast<long long>(engine::Time::frameCount()), engine::SceneManager::ActiveSceneName().c_str(),
                engine::Time::time());
    engine::Engine::Reset();
    return 0;
}
