#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quill {

/// The data folder holds what only its player may see (pending purchases, the log), also on a computer that
/// several accounts share: the folder is 0700 and every file in it 0600, from the moment it is created.

/// Creates `folder` and its missing parents private. Then takes from the folder and from everything below it
/// what other accounts may do; links are not followed, and what another account owns is left alone with all
/// that lies in it. So is a folder that all may write in, such as /tmp.
void MakePrivateFolder(const std::filesystem::path& folder);

/// Creates `file` for its owner alone when it is missing, and takes from it what others may do; what it holds
/// stays. Logs nothing, because the log prepares its own files with it.
[[nodiscard]] std::error_code MakePrivateFile(const std::filesystem::path& file);

/// Gives all that `file` holds in `bytes`; "no such file" when it is missing.
[[nodiscard]] std::error_code ReadFile(const std::filesystem::path& file, std::string& bytes);

/// Replaces `file` whole by `bytes`, or leaves it as it was: the bytes go to a private draft of this process,
/// reach the disk, and take the file's name. A full disk or a folder that may not be written is the error.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Holds the lock on `file` (created private if need be) that every process of the user takes before it
/// changes what the lock guards. Without a lock to take, it holds nothing, logs why and gives it.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  /// Why the lock is not held; empty when it is.
  [[nodiscard]] std::error_code Error() const { return mError; }

 private:
  int mDescriptor = -1;
  std::error_code mError;
};

}  // namespace quill
