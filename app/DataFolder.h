#pragma once
// The data folder a run works in: checked before anything is written, and held by one run at a time.
#include <filesystem>
#include <string>

// The folder's lock, held while the process lives: the kernel lets go of it when the process ends, so a
// lock file left by a run that died does not block the next one.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Makes the folder (and its client/ and server/ folders) where missing and takes its lock. False with
    // `error` naming the folder and what is wrong with it: not a folder, not writable (whose it is and why),
    // on a read-only file system, or in use by another run.
    bool Take(const std::filesystem::path& root, std::string& error);

private:
    int fd_ = -1;
};
