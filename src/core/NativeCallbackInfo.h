#pragma once
// Shapes of the phone's native callback messages.
#include <string>

struct AndroidCallbackInfoClass {
    int type = 0;
    std::string data;
};

struct AndroidCallbackInfo {
    AndroidCallbackInfoClass info;
};

struct iOSCallbackInfo {
    std::string RT, PN, PG;
};
