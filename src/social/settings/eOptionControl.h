#pragma once
// How an option row shows its value: a row of buttons (one per stored index) or a slider (0 to 1).
enum class eOptionControl : int { Button = 0, Slider = 1 };
