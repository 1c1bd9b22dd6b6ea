#pragma once
// The auto level-up boost's share of the hero screen: while the boost is switched on, one attempt every
// 0.1 s of battle time raises the next purchased hero by one silver level, waiting on a hero until the
// silver covers it. The hero screen's rows come with the hero screen; the attempt works on the roster.
class UserCharacterInfo;

namespace HeroAutoLevelUp {

constexpr float AUTO_LEVEL_UP_DELAY = 0.1f;
constexpr int MAX_SILVER_LEVEL = 1000;  // raised by the hero book artifact

// One attempt on that hero: true when it is at its maximum level (nothing paid) or was raised by one.
bool AutoLevelUp(UserCharacterInfo& hero);
// The battle step's share: dt is the step's frame time.
void Update(float dt);

}  // namespace HeroAutoLevelUp
