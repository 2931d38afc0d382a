#include "records/write_seam.h"

#include <unistd.h>

#include <cstdio>

namespace quorvel {

namespace {

WriteSeam realCalls;
// Replaced only by a test's ScopedWriteSeam, and put back when it ends.
thread_local WriteSeam* installed = &realCalls;

}  // namespace

ssize_t WriteSeam::pwrite(int fd, const void* data, std::size_t size, off_t offset) {
  return ::pwrite(fd, data, size, offset);
}

int WriteSeam::fsync(int fd) {
  return ::fsync(fd);
}

int WriteSeam::rename(const char* from, const char* to) {
  return std::rename(from, to);
}

int WriteSeam::unlink(const char* path) {
  return ::unlink(path);
}

WriteSeam& writeSeam() {
  return *installed;
}

ScopedWriteSeam::ScopedWriteSeam(WriteSeam& seam) : previous_(installed) {
  installed = &seam;
}

ScopedWriteSeam::~ScopedWriteSeam() {
  installed = previous_;
}

}  // namespace quorvel
