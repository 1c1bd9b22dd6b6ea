#include "engine/MainThread.h"

#include <mutex>

#include "engine/Escapes.h"
#include <thread>
#include <vector>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_pending;
std::thread::id g_mainId = std::this_thread::get_id();
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_pending.push_back(std::move(fn));
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_pending);
    }
    for (auto& fn : batch) Escapes::Guard("posted work", fn);
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_mainId; }
void MainThread::MarkCurrentAsMain() { g_mainId = std::this_thread::get_id(); }

}  // namespace engine
