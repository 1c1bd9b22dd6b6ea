#pragma once
// What an editor would have placed for the core scene services: the launch view of Start, the bridge view
// of Bridge, and the templates the core services instantiate ("Prefabs/UI/FadeInOut").
namespace Scenes {

void BuildStart();   // the launch loading view
void BuildBridge();  // the bridge loading view
void RegisterCoreTemplates();

}  // namespace Scenes
