#include <cstdio>

int main() {
    std::puts("app: engine not wired yet");
    return 0;
}
