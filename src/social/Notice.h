#pragma once
// The web notice window. Only what the window stack asks of it so far.
class Notice {
public:
    static void Close() {}  // hides the notice's web view when it is open
};
