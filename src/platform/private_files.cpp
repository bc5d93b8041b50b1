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

/// Takes what others may do from one entry, without following a link.
void Tighten(const fs::path& entry) {
  struct stat status {};
  if (lstat(entry.c_str(), &status) != 0 || S_ISLNK(status.st_mode) || status.st_uid != geteuid()) return;
  if ((status.st_mode & kOthers) == 0) return;
  if (chmod(entry.c_str(), status.st_mode & 07777 & ~kOthers) != 0) {
    LogWarning("Others may still read {}: {}", entry.string(), LastError().message());
  }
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
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    Tighten(entry->path());
  }
}

std::error_code MakePrivateFile(const fs::path& file) {
  const int descriptor = OpenPrivate(file, O_WRONLY | O_CREAT);
  if (descriptor < 0) return LastError();
  std::error_code error;
  if (fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) error = LastError();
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
    LogError("No lock on {}: {}", file.string(), LastError().message());
  } else if (Retried([&] { return flock(mDescriptor, LOCK_EX); }) != 0) {
    LogError("No lock on {}: {}", file.string(), LastError().message());
    close(std::exchange(mDescriptor, -1));
  }
}

FileLock::~FileLock() {
  if (mDescriptor >= 0) close(mDescriptor);
}

}  // namespace quill
