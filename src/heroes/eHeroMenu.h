#pragma once
// The panel the hero tab shows.
enum class eHeroMenu { Main = 0, DPS = 1, TeamManagement = 2, HeroInfo = 3 };
