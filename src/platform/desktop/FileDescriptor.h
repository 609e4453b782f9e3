#pragma once
// An open file descriptor that closes itself: the device key and the account file are read and
// written through raw descriptors (O_NOFOLLOW, O_EXCL, fsync), and every way out must close them.
#include <unistd.h>

namespace delvyn {

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : fd(descriptor) {}
    ~FileDescriptor() {
        if (fd >= 0) close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

}  // namespace delvyn
