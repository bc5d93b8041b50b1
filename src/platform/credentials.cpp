/*
 * Keeps named secrets in the desktop's keyring without making callers wait long for it. A
 * KeyringStore and one detached thread share a Mirror: the thread reads the entries into it once
 * and then writes out in batches what Set has queued, while Get answers from the copy in memory.
 * The mirror's mutex guards its fields, and its one condition variable carries the signals of both
 * sides. An error from the keyring ends the thread, empties the mirror and leaves a store that
 * remembers nothing.
 */
#include "platform/credentials.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/log.h"

namespace quill {
namespace {

using Secrets = std::map<std::string, std::string>;

/// How long a frame may wait for the first reading; a keyring that asks to be unlocked takes longer.
constexpr std::chrono::milliseconds kReadingPatience{200};
constexpr std::chrono::seconds kExitPatience{1};

// The attribute slots left out here are zeroed, and the first one without a name ends the list for
// libsecret.
const SecretSchema kSchema = {
    "org.example.quill.Credential",
    SECRET_SCHEMA_NONE,
    {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// The calls that may block for as long as the keyring likes. They throw what it reports.
class Keyring {
 public:
  explicit Keyring(std::string appId) : mAppId(std::move(appId)) {}

  Secrets ReadAll() const {
    GError* error = nullptr;
    // The search below names the application but no entry, so with SECRET_SEARCH_ALL it returns
    // all of the application's entries and not just the first.
    const auto flags =
        SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
    GList* items =
        secret_password_search_sync(&kSchema, flags, nullptr, &error, "application", mAppId.c_str(), nullptr);
    Check(error);
    Secrets secrets;
    for (const GList* item = items; item != nullptr; item = item->next) {
      Add(static_cast<SecretRetrievable*>(item->data), secrets);
    }
    g_list_free_full(items, g_object_unref);
    return secrets;
  }

  void Write(const std::string& name, const std::string& secret) const {
    GError* error = nullptr;
    if (secret.empty()) {
      secret_password_clear_sync(&kSchema, nullptr, &error, "application", mAppId.c_str(), "name",
                                 name.c_str(), nullptr);
    } else {
      secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Quill", secret.c_str(), nullptr,
                                 &error, "application", mAppId.c_str(), "name", name.c_str(), nullptr);
    }
    // Only a reported error counts: clearing a name that has no entry returns false without one,
    // and passes.
    Check(error);
  }

 private:
  static void Add(SecretRetrievable* item, Secrets& secrets) {
    // An item whose secret cannot be read is left out and does not spoil the rest, which is why
    // its error is not asked for.
    SecretValue* value = secret_retrievable_retrieve_secret_sync(item, nullptr, nullptr);
    if (value == nullptr) return;
    GHashTable* attributes = secret_retrievable_get_attributes(item);
    const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes, "name"));
    const char* text = secret_value_get_text(value);
    if (name != nullptr && text != nullptr) secrets[name] = text;
    g_hash_table_unref(attributes);
    secret_value_unref(value);
  }

  static void Check(GError* error) {
    if (error == nullptr) return;
    // Copied first, because the message is freed along with the error.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
  }

  std::string mAppId;
};

/// The keyring's entries as the program sees them, and the changes that are still to be written.
struct Mirror {
  std::mutex mutex;
  std::condition_variable changed;
  // What Get answers from, including changes that are not written yet.
  Secrets known;
  // An empty value here stands for an entry to remove.
  Secrets unwritten;
  bool read = false;
  bool closing = false;
  bool ended = false;
};

void Serve(const Keyring& keyring, Mirror& mirror) {
  // Read before the lock is taken, so that an unlock prompt does not hold up Get and Set on the
  // mutex.
  Secrets stored = keyring.ReadAll();
  std::unique_lock lock(mirror.mutex);
  // merge leaves names that are already there alone, so a secret set while the keyring was being
  // read wins over the stored one.
  mirror.known.merge(stored);
  mirror.read = true;
  mirror.changed.notify_all();
  while (true) {
    // On closing, queued changes still go out first: the wait returns at once, the batch is
    // written, and only the empty batch of a later round ends the loop.
    mirror.changed.wait(lock, [&] { return mirror.closing || !mirror.unwritten.empty(); });
    const Secrets batch = std::exchange(mirror.unwritten, {});
    if (batch.empty()) return;
    // Written without the lock. A Set in the meantime goes into the fresh map and is picked up by
    // the next round.
    lock.unlock();
    for (const auto& [name, secret] : batch) keyring.Write(name, secret);
    lock.lock();
  }
}

class KeyringStore final : public CredentialStore {
 public:
  explicit KeyringStore(std::string appId) {
    // Detached, because an unlock prompt that nobody answers must not keep the program from ending.
    std::thread([keyring = Keyring(std::move(appId)), mirror = mMirror] {
      try {
        Serve(keyring, *mirror);
      } catch (const std::runtime_error& error) {
        LogWarning("There is no keyring to use, so the password is not remembered: {}", error.what());
      }
      const std::scoped_lock lock(mirror->mutex);
      mirror->known.clear();
      mirror->unwritten.clear();
      mirror->ended = true;
      mirror->changed.notify_all();
    }).detach();
  }

  ~KeyringStore() override {
    std::unique_lock lock(mMirror->mutex);
    mMirror->closing = true;
    mMirror->changed.notify_all();
    // Gives queued changes a last chance to reach the keyring. The thread holds its own share of
    // the mirror, so the mirror outlives the store when this wait runs out.
    mMirror->changed.wait_for(lock, kExitPatience, [this] { return mMirror->ended; });
  }

  std::string Get(const std::string& name) override {
    std::unique_lock lock(mMirror->mutex);
    // Each call may wait this long until the first reading is done; after that the condition holds
    // at once. When time runs out, a stored secret looks like an unknown name.
    mMirror->changed.wait_for(lock, kReadingPatience, [this] { return mMirror->read || mMirror->ended; });
    const auto found = mMirror->known.find(name);
    return found == mMirror->known.end() ? std::string() : found->second;
  }

  void Set(const std::string& name, const std::string& secret) override {
    const std::scoped_lock lock(mMirror->mutex);
    if (mMirror->ended) return;
    // Setting a name twice before the thread takes the batch leaves a single write, with the later
    // secret.
    mMirror->known[name] = mMirror->unwritten[name] = secret;
    mMirror->changed.notify_all();
  }

 private:
  std::shared_ptr<Mirror> mMirror = std::make_shared<Mirror>();
};

class MemoryStore final : public CredentialStore {
 public:
  std::string Get(const std::string& name) override { return mSecrets[name]; }
  void Set(const std::string& name, const std::string& secret) override { mSecrets[name] = secret; }

 private:
  Secrets mSecrets;
};

}  // namespace

std::unique_ptr<CredentialStore> OpenKeyring(std::string appId) {
  return std::make_unique<KeyringStore>(std::move(appId));
}

std::unique_ptr<CredentialStore> MakeMemoryCredentials() { return std::make_unique<MemoryStore>(); }

}  // namespace quill
