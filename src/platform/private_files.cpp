#include "platform/private_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/log.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = S_IRWXU;
constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Retries what a signal interrupted.
template <class Call>
auto Retried(Call call) {
  decltype(call()) result;
  do result = call();
  while (result < 0 && errno == EINTR);
  return result;
}

/// Takes what others may do from one entry, without following a link. Says whether what lies in it may be
/// tightened too: only a folder of our own, since another account may change its own at any time.
bool Tighten(const fs::path& entry) {
  struct stat status {};
  if (lstat(entry.c_str(), &status) != 0 || S_ISLNK(status.st_mode) || status.st_uid != geteuid())
    return false;
  if ((status.st_mode & kOthers) != 0 && chmod(entry.c_str(), status.st_mode & 07777 & ~kOthers) != 0) {
    LogWarning("Others may still read {}: {}", entry.string(), LastError().message());
  }
  return S_ISDIR(status.st_mode);
}

std::error_code WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = Retried([&] { return write(descriptor, bytes.data(), bytes.size()); });
    if (written < 0) return LastError();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

int OpenPrivate(const fs::path& file, int flags) {
  return Retried([&] { return open(file.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR); });
}

}  // namespace

void MakePrivateFolder(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), kOwnerOnly) != 0 && errno != EEXIST) {
      return LogError("The data folder {} could not be made: {}", made.string(), LastError().message());
    }
  }
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) return;
  // A folder that all may write in, such as /tmp, is shared: what lies in it is not ours to change.
  if ((status.st_mode & S_ISVTX) != 0) return LogWarning("The data folder {} is shared", folder.string());
  if ((status.st_mode & 07777) != kOwnerOnly && chmod(folder.c_str(), kOwnerOnly) != 0) {
    LogWarning("Others may still read {}: {}", folder.string(), LastError().message());
  }
  // Each folder is ours and tightened before the walk enters it, so no other account can put a link there
  // in the meantime; and the walk follows none.
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
       !error && entry != fs::end(entry); entry.increment(error)) {
    if (!Tighten(entry->path())) entry.disable_recursion_pending();
  }
  if (error) LogWarning("Not all of {} could be made private: {}", folder.string(), error.message());
}

std::error_code MakePrivateFile(const fs::path& file) {
  const int descriptor = OpenPrivate(file, O_WRONLY | O_CREAT);
  if (descriptor < 0) return LastError();
  std::error_code error;
  if (fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) error = LastError();
  close(descriptor);
  return error;
}

std::error_code ReadFile(const fs::path& file, std::string& bytes) {
  bytes.clear();
  const int descriptor = Retried([&] { return open(file.c_str(), O_RDONLY | O_CLOEXEC); });
  if (descriptor < 0) return LastError();
  std::error_code error;
  char block[1 << 14];
  for (;;) {
    const ssize_t read = Retried([&] { return ::read(descriptor, block, sizeof block); });
    if (read < 0) error = LastError();
    if (read <= 0) break;
    bytes.append(block, static_cast<std::size_t>(read));
  }
  close(descriptor);
  return error;
}

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes) {
  // Two clients may share a data folder, so each writes a draft of its own.
  const fs::path draft = fmt::format("{}.{}", file.string(), getpid());
  std::error_code error;
  const int descriptor = OpenPrivate(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (descriptor < 0) return LastError();
  if (fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) error = LastError();
  if (!error) error = WriteAll(descriptor, bytes);
  // A full disk may show only here.
  if (!error && fsync(descriptor) != 0) error = LastError();
  if (close(descriptor) != 0 && !error) error = LastError();
  if (!error && rename(draft.c_str(), file.c_str()) != 0) error = LastError();
  if (error) unlink(draft.c_str());
  return error;
}

FileLock::FileLock(const fs::path& file) {
  mDescriptor = OpenPrivate(file, O_RDWR | O_CREAT);
  if (mDescriptor < 0) {
    mError = LastError();
  } else if (Retried([&] { return flock(mDescriptor, LOCK_EX); }) != 0) {
    mError = LastError();
    close(std::exchange(mDescriptor, -1));
  }
  if (mError) LogError("No lock on {}: {}", file.string(), mError.message());
}

FileLock::~FileLock() {
  if (mDescriptor >= 0) close(mDescriptor);
}

}  // namespace quill
