#pragma once

#include <memory>
#include <string>

namespace quill {

/// The only place where a password is kept.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  /// Empty when nothing is stored under the name.
  virtual std::string Get(const std::string& name) = 0;
  /// An empty secret removes the entry.
  virtual void Set(const std::string& name, const std::string& secret) = 0;
};

/// The desktop's keyring; without one nothing is remembered.
std::unique_ptr<CredentialStore> OpenKeyring(std::string appId);
std::unique_ptr<CredentialStore> MakeMemoryCredentials();

}  // namespace quill
