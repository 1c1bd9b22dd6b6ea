#pragma once
// The windows of the two towns, as the game scene registers them: the region mine windows, the alchemist
// camp and the temporary material storage with their rows.
namespace WorldMapTownScene {

void RegisterTemplates();

}  // namespace WorldMapTownScene
