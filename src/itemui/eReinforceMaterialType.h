#pragma once
// The material layout of a reinforce try: two materials, or three from +60 on the lower server groups.
enum class eReinforceMaterialType : int { Type1 = 0, Type2 = 1 };
