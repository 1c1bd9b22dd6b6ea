#pragma once
// Draws the current and the average frame rate in the top-left corner while its object is shown and the
// game has finished its start-up ("Cur: 60, Avg: 60 fps"). The average is of the last 1,001 readings,
// kept between 10 and 60.
#include <deque>

#include "engine/Behaviour.h"

class FPSDisplay : public engine::Behaviour {
public:
    static constexpr size_t MAX_READINGS = 1001;

    float deltaTime = 0;   // the smoothed frame time, seconds
    std::deque<int> avgList;  // frame-rate readings, oldest first

    void SetShow(bool show);  // empties the readings, shows or hides the object
    void ResetFPS() { avgList.clear(); }

protected:
    void Update() override;
    void OnGUI() override;
};
