#include "DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

namespace fs = std::filesystem;

std::string Permissions(mode_t mode) {
    std::string text = "---------";
    const char* letters = "rwx";
    for (int i = 0; i < 9; ++i)
        if (mode & (0400 >> i)) text[static_cast<size_t>(i)] = letters[i % 3];
    return text;
}

// Why this user cannot make or change files in the folder `dir` (which exists), or "" when it can.
std::string WhyNotWritable(const fs::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "it is not a folder";
    if (::access(dir.c_str(), W_OK | X_OK) == 0) return "";
    if (errno == EROFS) return "it is on a read-only file system";
    if (errno != EACCES) return std::strerror(errno);
    const std::string mode = Permissions(st.st_mode & 0777);
    if (st.st_uid != ::geteuid())
        return "it belongs to another user (uid " + std::to_string(st.st_uid) + ", " + mode + ") and this user (uid " +
               std::to_string(::geteuid()) + ") may not write in it";
    return "its permissions (" + mode + ") do not let its owner, this user, write in it";
}

// Makes `dir` where it is missing, or says why it cannot: the first folder on the way that is not one or
// cannot be written.
std::string Make(const fs::path& dir) {
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (fs::exists(status)) return fs::is_directory(status) ? WhyNotWritable(dir) : "it is not a folder";
    fs::path existing = dir.parent_path();
    while (!existing.empty() && !fs::exists(existing, ec) && existing != existing.parent_path()) existing = existing.parent_path();
    if (!existing.empty()) {
        if (!fs::is_directory(existing, ec)) return existing.string() + " is not a folder";
        if (std::string why = WhyNotWritable(existing); !why.empty()) return "cannot make it in " + existing.string() + ": " + why;
    }
    fs::create_directories(dir, ec);
    return ec ? ec.message() : "";
}

std::string Refused(const fs::path& folder, const std::string& why) {
    return "the data folder " + folder.string() + " cannot be used: " + why + "; fix that or pass another --data";
}

}  // namespace

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::Take(const fs::path& root, std::string& error) {
    for (const fs::path& dir : {root, root / "client", root / "server"}) {
        if (std::string why = Make(dir); !why.empty()) {
            error = Refused(dir, why);
            return false;
        }
    }
    const fs::path file = root / "lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = Refused(root, "its lock file cannot be opened (" + std::string(std::strerror(errno)) + ")");
        return false;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Two runs on one folder would overwrite each other's saves: the second refuses before it touches any.
        char text[32] = {};
        const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
        std::string pid = n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == '\r')) pid.pop_back();
        error = "the data folder " + root.string() + " is in use by another run" +
                (pid.empty() ? std::string() : " (process " + pid + ")") + "; wait for it or pass another --data";
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    const bool wrote = ::ftruncate(fd_, 0) == 0 && ::write(fd_, pid.data(), pid.size()) > 0;
    (void)wrote;  // the pid only informs the message of a refused run
    return true;
}
