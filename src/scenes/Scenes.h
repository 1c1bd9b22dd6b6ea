#pragma once
// The builders of the game's three scenes (eSCENE). Each places what the scene holds; the launch view
// lives in Start.
namespace Scenes {
// Registers the builders of every scene with the engine; safe to call more than once.
void RegisterAll();
}
