#pragma once
// The daily attendance reward. Only what the first stage start asks of it so far: the check itself (is a
// reward due, and its window) comes with the store's work.
class AttendanceReward {
public:
    static inline int checkCount = 0;  // times the check was asked for
    static void CheckAttendance() { ++checkCount; }
};
