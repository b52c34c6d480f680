// Local files with the durability the preferences store needs: write, fsync,
// rename, fsync the folder.

#include "engine/platform/Platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace engine::platform {

// Reads in 16 KB pieces until read returns 0. An empty file therefore gives an empty string, while
// nullopt means failure. A folder can be opened this way but not read, so it also ends as nullopt.
std::optional<std::string> ReadLocalFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string data;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      // A signal that interrupts the read is no failure; the same read is tried again.
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    data.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return data;
}

namespace {

// The one slot that SetRegularFileReaderForTests fills and ReadRegularFile consults; null means
// the disk is read.
RegularFileReader& TestReader() {
  static RegularFileReader reader = nullptr;
  return reader;
}

// errno in words for the log: the usual ones in our own words, the rest as the
// C library says them.
std::string ErrorWords(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "permission denied";
    case EIO:
      return "an input/output error";
    case ENOSPC:
      return "no space left on the device";
    case EFBIG:
      return "the file grew larger than allowed";
    case EROFS:
      return "the disk is read-only";
    case EISDIR:
      return "it is a folder";
    case ENOENT:
      return "no such file or folder";
    default:
      return std::strerror(error);
  }
}

// What a non-regular file is, for the log.
std::string KindWords(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

RegularFileRead ReadRegularFileFromDisk(const std::string& path, size_t maxBytes) {
  using Result = RegularFileRead::Result;
  RegularFileRead out;
  struct stat st {};
  // stat follows links, so a link to a regular file is read like the file itself.
  if (::stat(path.c_str(), &st) != 0) {
    // Kept now, because the lstat below may overwrite errno.
    const int error = errno;
    struct stat link {};
    // stat reports ENOENT both for an empty path and for a link whose target is gone; lstat looks
    // at the link itself and tells the two apart.
    if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      std::error_code ec;
      const std::string target = std::filesystem::read_symlink(path, ec).string();
      return {Result::NotAFile, {}, "a link to a missing file (" + target + ")"};
    }
    // ENOTDIR means a parent in the path is not a folder, as in "a.txt/b" where a.txt is a file,
    // so nothing can exist there.
    if (error == ENOENT || error == ENOTDIR) return {Result::Missing, {}, "missing"};
    return {Result::Unreadable, {}, ErrorWords(error)};
  }
  if (!S_ISREG(st.st_mode)) return {Result::NotAFile, {}, KindWords(st.st_mode)};
  auto tooLarge = [&] {
    return RegularFileRead{Result::TooLarge, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
  };
  // The limit itself is allowed: with maxBytes 100, a file of 100 bytes is read and one of 101 is
  // refused.
  if (static_cast<uintmax_t>(st.st_size) > maxBytes) return tooLarge();
  // O_NONBLOCK: should the path turn into a pipe after the check, opening
  // it does not wait for a writer; fstat below then refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    // ENOENT here means the file vanished between stat and open.
    return {error == ENOENT ? Result::Missing : Result::Unreadable, {}, ErrorWords(error)};
  }
  // Asks about the opened descriptor rather than the path, so a swap after the first check is
  // noticed.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return {Result::NotAFile, {}, KindWords(st.st_mode)};
  }
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return {Result::Unreadable, {}, ErrorWords(error)};
    }
    if (got == 0) break;
    // The file may grow while it is read: the limit holds all the same.
    if (out.bytes.size() + static_cast<size_t>(got) > maxBytes) {
      ::close(fd);
      // The bytes gathered so far are dropped with out; the caller gets an empty TooLarge result.
      return tooLarge();
    }
    out.bytes.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  // The default result is Missing, so Read is set only once the end of the file was reached.
  out.result = Result::Read;
  return out;
}

// Write all of bytes to an open descriptor; false with errno kept on failure.
bool WriteAll(int fd, const std::string& bytes, size_t total) {
  // write may take fewer bytes than offered. Of 10000 bytes, if the first call takes 4096, the
  // next starts at offset 4096 with 5904 left.
  size_t done = 0;
  while (done < total) {
    const ssize_t put = ::write(fd, bytes.data() + done, total - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

}  // namespace

RegularFileRead ReadRegularFile(const std::string& path, size_t maxBytes) {
  if (RegularFileReader reader = TestReader()) return reader(path, maxBytes);
  return ReadRegularFileFromDisk(path, maxBytes);
}

void SetRegularFileReaderForTests(RegularFileReader fn) { TestReader() = fn; }

bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& why) {
  struct stat st {};
  // lstat, not stat: a link must count as a link, since renaming over it would replace the link
  // instead of writing to its target. When nothing is at the path lstat fails, and the new file
  // goes through the temporary one.
  const bool inPlace = ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
  if (!inPlace) {
    // The same folder keeps both names on one file system, which rename requires.
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
      why = ErrorWords(errno);
      return false;
    }
    bool ok = WriteAll(fd, bytes, bytes.size());
    int error = ok ? 0 : errno;
    // close can report a write error that came late, so it counts as failure; an earlier error is
    // kept because it is the real cause.
    if (::close(fd) != 0 && ok) {
      ok = false;
      error = errno;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
      ok = false;
      error = errno;
    }
    // On failure the rename has not happened, so path still holds its old contents and only the
    // temporary file is removed.
    if (!ok) {
      why = ErrorWords(error);
      ::unlink(temp.c_str());
    }
    return ok;
  }
  if (S_ISDIR(st.st_mode)) {
    why = "it is a folder";
    return false;
  }
  // A device, a pipe or a link: written where it is, as the user asked.
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
  // Without O_CREAT, a link to a missing file fails here instead of creating its target.
  if (fd < 0) {
    why = ErrorWords(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes, bytes.size());
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) why = ErrorWords(error);
  return ok;
}

// Truncates path at once, so to protect old contents write under another name, then call
// RenameFile and SyncFolder in that order.
bool WriteFileDurably(const std::string& path, const std::string& bytes, std::optional<size_t> limit) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const size_t total = limit ? std::min(*limit, bytes.size()) : bytes.size();
  size_t done = 0;
  bool ok = true;
  while (done < total) {
    const ssize_t put = ::write(fd, bytes.data() + done, total - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<size_t>(put);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  // Any limit reports failure, even one that cut nothing: limit 10 with 4 bytes writes all 4 and
  // still returns false.
  return ok && !limit;
}

bool RenameFile(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool SyncFolder(const std::string& folder) {
  // An empty name stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Removes a link itself, not its target; false also when nothing was there.
bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool MakeFolders(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // create_directories returns false for a folder that already exists, so its result is ignored
  // and this check decides.
  return std::filesystem::is_directory(folder, ec);
}

}  // namespace engine::platform
