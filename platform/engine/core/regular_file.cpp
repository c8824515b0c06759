/*
 * Reads a whole file into a string and refuses whatever is not a regular file. The path is opened
 * first and the type is checked on the open descriptor, so the file tested is the very one read,
 * even if the path is replaced meanwhile. Failures of open, fstat and read, and a wrong type,
 * leave as FileReadError.
 */
#include "platform/engine/core/internal/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string Reason(int error) {
  return std::string("cannot be read: ") + std::strerror(error);
}

/// Closes the descriptor however the read ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  // A copy would close the same descriptor twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
  if (S_ISSOCK(mode)) return "is a socket, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
  return "is not a regular file";
}

}  // namespace

std::string ReadRegularFile(const std::filesystem::path& path) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer before fstat could refuse it.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) throw FileReadError(Reason(errno));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw FileReadError(Reason(errno));
  if (!S_ISREG(info.st_mode)) throw FileReadError(KindOf(info.st_mode));
  std::string bytes;
  // Only a size hint: the loop below reads to the end, whatever the length has become.
  bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal came before any byte was read, so nothing is lost by trying again.
      if (errno == EINTR) continue;
      throw FileReadError(Reason(errno));
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return bytes;
}

}  // namespace engine
