#pragma once
// A duration split into whole days, hours, minutes and seconds (each part after the larger ones).
struct RemainTimeInfo {
    int day = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;

    void Reset() { day = hour = min = sec = 0; }
};
