#pragma once
// The attendance side notice. Only what the main screen and the system message ask of it so far.
class AttendanceUI {
public:
    static inline bool isShow = false;
    static bool IsShow() { return isShow; }
    static void ShowShowContent(bool /*show*/) {}
};
