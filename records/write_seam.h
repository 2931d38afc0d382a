// The system calls through which every household file is written: the data
// of a write, the flush to disk, the rename that makes a new file current and
// the unlink that drops one. The program always uses the real calls; a test
// installs a seam of its own for a while (ScopedWriteSeam) to make one call
// fail part-way (a full disk after N bytes, an fsync error, a refused rename)
// or to stop the program there, and then checks that the folder reads back as
// either the old or the new state.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace quorvel {

class WriteSeam {
 public:
  virtual ~WriteSeam() = default;
  // As the POSIX calls of the same names: a result below 0 sets errno.
  virtual ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset);
  virtual int fsync(int fd);
  virtual int rename(const char* from, const char* to);
  virtual int unlink(const char* path);
};

// The seam writes go through: the real calls unless a test installed another.
WriteSeam& writeSeam();

// Installs `seam` for the life of this object (tests only; one thread).
class ScopedWriteSeam {
 public:
  explicit ScopedWriteSeam(WriteSeam& seam);
  ~ScopedWriteSeam();
  ScopedWriteSeam(const ScopedWriteSeam&) = delete;
  ScopedWriteSeam& operator=(const ScopedWriteSeam&) = delete;

 private:
  WriteSeam* previous_;
};

}  // namespace quorvel
