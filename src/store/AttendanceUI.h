#pragma once
// The attendance side notice. Only what the main screen and the system message ask of it so far; whether
// it is shown is answered by the side-notice registry, where the notice registers itself once it is built.
#include "ui/SideNotices.h"

class AttendanceUI {
public:
    static bool IsShow() { return SideNotices::IsShow(eSideNotice::Attendance); }
    static void ShowShowContent(bool /*show*/) {}
};
