/*
 * These tests run the file, log and purchase code on a real temporary folder and judge it by what
 * is left on disk: modes, raw bytes, log lines and records. The fixture gives a test a folder, a
 * data path below it that does not exist yet, and a recorder of log lines. A test creates the data
 * path itself, mostly with MakePrivateFolder, before it puts files there. Changes to a purchase
 * file report failure as a true value, so a false result means success. The concurrency test forks
 * real processes, and the sandbox test plays a service that stops and starts again over the same
 * records.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/log_recorder.h"
#include "platform/private_files.h"
#include "platform/purchases.h"
#include "platform/settings.h"
#include "platform/temp_dir.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

// Reads the mode of the path itself: lstat does not follow a link. The mask drops the file type
// but keeps the sticky bit, so a shared folder gives 01777 and not 0777. If lstat fails, the
// expectation names the path and the zeroed status yields 0.
mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

class PrivateDataTest : public testing::Test {
 protected:
  TempDir mFolder;
  // Must stay below mFolder, since members are initialized in order of declaration and this one
  // asks mFolder for its path. Neither "share" nor "quill" exists at first, so the parent has to
  // be created as well.
  fs::path mData = mFolder.Path() / "share" / "quill";
  LogRecorder mLog;
};

TEST_F(PrivateDataTest, WhatTheClientWritesIsForItsOwnerFromTheStart) {
  // Others could otherwise read a file in the moment between its creation and a later change of mode.
  const mode_t before = umask(0);
  // With the umask at 0 the system takes no bits away, so the modes checked below come from the
  // creating code alone. The umask belongs to the whole process, which is why it is put back
  // before the first check.
  MakePrivateFolder(mData);
  Settings(mData / "settings.txt").SetInt("key", 1);
  OpenLog(mData, false);
  // 15 lines of 100,000 bytes make 1.5 million bytes, enough to leave one older log beside the
  // current one. That way the mode of a rotated file is checked too.
  for (int line = 0; line < 15; ++line) LogInfo("{}", std::string(100'000, 'x'));  // it rotates
  // The log is shared by the whole process, so it is pointed away from the folder before the files
  // are listed and the fixture goes.
  OpenLog("/dev/null", false);
  umask(before);

  EXPECT_EQ(ModeOf(mFolder.Path() / "share"), 0700u);
  EXPECT_EQ(ModeOf(mData), 0700u);
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(mData)) {
    names.push_back(file.path().filename());
    EXPECT_EQ(ModeOf(file.path()), 0600u) << file.path();
  }
  // A directory iterator promises no order, so the names are sorted before they are compared with
  // the exact list. A stray temporary file would fail here as well.
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"quill.1.log", "quill.log", "settings.txt"}));
}

TEST_F(PrivateDataTest, AStartTightensWhatIsLooserAndLeavesWhatIsNotOurs) {
  const fs::path deeper = mData / "sub" / "deeper";
  fs::create_directories(deeper);
  const fs::path elsewhere = mFolder.Path() / "elsewhere";
  fs::create_directory(elsewhere);
  std::ofstream(elsewhere / "file") << "not ours";
  std::ofstream(mData / "purchases") << "kept";
  std::ofstream(mData / "readable") << "kept";
  std::ofstream(deeper / "old.log") << "kept";
  // Both links lead out of the data folder, one to a file and one to a folder. A walk that
  // followed either would change the modes under "elsewhere", which are expected to stay 0755 and
  // 0644.
  fs::create_symlink(elsewhere / "file", mData / "link");
  fs::create_symlink(elsewhere, mData / "sub" / "folder link");
  const std::pair<fs::path, mode_t> modes[] = {{mData, 0755},
                                               {mData / "sub", 0777},
                                               {deeper, 0755},
                                               {deeper / "old.log", 0666},
                                               {mData / "purchases", 0644},
                                               {mData / "readable", 0400},
                                               {elsewhere, 0755},
                                               {elsewhere / "file", 0644}};
  // The modes are set with chmod after everything exists, because the umask affects creation but
  // not chmod.
  for (const auto& [path, mode] : modes) ASSERT_EQ(chmod(path.c_str(), mode), 0);

  MakePrivateFolder(mData);
  // Tightening takes away the bits of group and others and adds none: 0666 becomes 0600 and 0777
  // becomes 0700, but 0400 stays 0400 and does not gain the owner's write bit.
  const std::pair<fs::path, mode_t> tightened[] = {{mData, 0700},
                                                   {mData / "sub", 0700},
                                                   {deeper, 0700},
                                                   {deeper / "old.log", 0600},
                                                   {mData / "purchases", 0600},
                                                   {mData / "readable", 0400},
                                                   {elsewhere, 0755},
                                                   {elsewhere / "file", 0644}};
  for (const auto& [path, mode] : tightened) EXPECT_EQ(ModeOf(path), mode) << path;
  // The first byte of "kept" is still there, so the file was tightened in place and not emptied or
  // made anew.
  EXPECT_EQ(std::ifstream(mData / "purchases").rdbuf()->sgetc(), 'k');

  // A folder that everyone shares is no one's data folder.
  const fs::path shared = mFolder.Path() / "shared";
  fs::create_directory(shared);
  std::ofstream(shared / "theirs") << "x";
  // 01777 is the mode of a folder like /tmp: everyone may write, and the sticky bit limits who may
  // delete. MakePrivateFolder must leave both the folder and the files in it alone.
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  ASSERT_EQ(chmod((shared / "theirs").c_str(), 0644), 0);
  MakePrivateFolder(shared);
  EXPECT_EQ(ModeOf(shared), 01777u);
  EXPECT_EQ(ModeOf(shared / "theirs"), 0644u);
}

TEST_F(PrivateDataTest, TheLogMasksWhatWouldLetAnotherRedeemOrFindThePlayer) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"account":"a:b","password":"p\"w\\","deviceToken":"t"})",
       R"({"account":"a:b","password":"***","deviceToken":"***"})"},
      {R"({"receipt":"{\"token\":\"x\"}","transactionID":"7"})",
       R"({"receipt":"***","transactionID":"***"})"},
      {R"({"bank":{"bankName":"BCA","accNumber":"1234567890","accName":"Alice A"}})",
       R"({"bank":{"bankName":"BCA","accNumber":"***","accName":"***"}})"},
      {R"({"email":"b@example.org","phone":"0812","phoneNum":0812})",
       R"({"email":"***","phone":"***","phoneNum":***})"},
      {R"({"privatedata":"{\"passwd\":\"a\\\"b\",\"n\":1}"})",
       R"({"privatedata":"{\"passwd\":\"***\",\"n\":1}"})"},
      {R"({"token" : 1234,"a":1})", R"({"token" : ***,"a":1})"},
      {R"({"token":["a","b"]})", R"({"token":***)"},
      {R"({"newpasswd":"cut, off)", R"({"newpasswd":"***)"},
      {R"(token:)", R"(token:***)"},
      {R"({"title":"token","mytoken":"x","myphone":"1"})",
       R"({"title":"token","mytoken":"x","myphone":"1"})"},
  };
  for (const auto& [text, masked] : cases) {
    EXPECT_EQ(MaskSecrets(text), masked);
    // The text goes in unmasked, so the recorded line shows that the log masks by itself and
    // callers need not remember to.
    LogInfo("Send : {}", text);
    EXPECT_EQ(mLog.Lines().back(), fmt::format("Send : {}", masked));
  }
}

TEST_F(PrivateDataTest, ClientsThatChangeOnePurchaseFileAtOnceLoseNothing) {
  constexpr int kClients = 4;
  constexpr int kPurchases = 25;
  MakePrivateFolder(mData);
  const fs::path file = mData / "purchases";
  std::vector<pid_t> clients;
  for (int client = 0; client < kClients; ++client) {
    // Parent and child both return from here. The parent notes the child and goes on to fork the
    // next; the child does its purchases below and must not reach the next turn of the loop, or it
    // would fork clients of its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child != 0) {
      clients.push_back(child);
      continue;
    }
    // Made after the fork, so that each client has its own object, as separate programs would.
    PurchaseFile purchases(file);
    bool sound = true;
    for (int purchase = 0; purchase < kPurchases; ++purchase) {
      const std::string id = fmt::format("{}-{}", client, purchase);
      // After a first failure the && skips the remaining calls, and the child reports it through
      // its exit code.
      sound = sound && !purchases.Add({"chips", id, "1001"});
      // Each also reorders and forgets, as a client does once it claims and is credited.
      sound = sound && !purchases.MoveToEnd(id);
      // Removes purchases 4, 9, 14, 19 and 24, which leaves 20 of a client's 25.
      if (purchase % 5 == 4) sound = sound && !purchases.Remove({id});
    }
    // _Exit ends the child without destructors or the rest of the test run, which belong to the
    // parent.
    std::_Exit(sound ? 0 : 1);
  }
  for (const pid_t client : clients) {
    int status = 0;
    waitpid(client, &status, 0);
    // The exit code means something only after a normal exit, so a client killed by a signal
    // counts as failed too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::vector<Purchase> kept = PurchaseFile(file).Read();
  // 4 * 25 * 4 / 5 = 80. If two clients read the same contents and both wrote, the later would
  // wipe out the earlier's change. The total together with the check of each id below also rules
  // out duplicates.
  EXPECT_EQ(kept.size(), std::size_t{kClients * kPurchases * 4 / 5});
  for (int client = 0; client < kClients; ++client) {
    for (int purchase = 0; purchase < kPurchases; ++purchase) {
      const bool isKept =
          std::ranges::count(kept, fmt::format("{}-{}", client, purchase), &Purchase::transactionId) > 0;
      EXPECT_EQ(isKept, purchase % 5 != 4) << client << "-" << purchase;
    }
  }
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(ModeOf(file.string() + ".lock"), 0600u);
}

TEST_F(PrivateDataTest, APurchaseFileThatCannotBeLockedOrReadIsLeftAsItWas) {
  MakePrivateFolder(mData);
  const fs::path file = mData / "purchases";
  const fs::path lock = file.string() + ".lock";
  // Reads the raw bytes without PurchaseFile, so the comparison also works on contents that
  // PurchaseFile refuses.
  const auto contents = [&] {
    std::ostringstream bytes;
    bytes << std::ifstream(file).rdbuf();
    return bytes.str();
  };
  ASSERT_FALSE(PurchaseFile(file).Add({"chips", "kept", "1001"}));
  const std::string whole = contents();
  const std::pair<const char*, std::function<void()>> spoilers[] = {
      {"no lock",
       [&] {
         fs::remove(lock);
         // A folder now holds the lock's name, so no lock file can be created or opened for
         // writing there. The purchases themselves are intact in this case, and still must not be
         // changed.
         fs::create_directory(lock);
       }},
      {"cut short", [&] { std::ofstream(file) << whole.substr(0, whole.size() - 5); }},
      {"damaged", [&] { std::ofstream(file) << "quill-settings-1 \"unconfirmed\" 12 end"; }},
  };
  for (const auto& [name, spoil] : spoilers) {
    spoil();
    const std::string before = contents();
    PurchaseFile purchases(file);
    // True is an error here. Writing after a failed read would replace the record of "kept" with a
    // list that lacks it.
    EXPECT_TRUE(purchases.Add({"chips", "new", "1001"})) << name;
    EXPECT_TRUE(purchases.Remove({"kept"})) << name;
    EXPECT_EQ(contents(), before) << name;
    // Settings move a damaged file aside under this suffix; a purchase file has to stay where it
    // is.
    EXPECT_FALSE(fs::exists(file.string() + ".damaged")) << name;

    // Removes a lock file and an empty folder alike, so one clean-up serves all three spoilers.
    // The same object must then read the restored record, which shows that an earlier refusal does
    // not stick.
    fs::remove(lock);
    ASSERT_FALSE(ReplaceFile(file, whole));
    ASSERT_EQ(purchases.Read().size(), 1u) << name;
  }
}

/// Pays for whatever the sandbox offers, and answers as it is told.
class Buyer : public PurchaseListener {
 public:
  void OnInitialized() override {}
  void OnInitializeFailed(InitializationFailure) override {}
  void OnCheckout(const Product&) override {}
  // Notes each handing over, so a purchase delivered twice appears twice in the list.
  PurchaseProcessing ProcessPurchase(const Purchase& purchase) override {
    handed.push_back(purchase.transactionId);
    return answer;
  }
  void OnPurchaseFailed(const Product&, PurchaseFailure) override {}

  PurchaseProcessing answer = PurchaseProcessing::Pending;
  std::vector<std::string> handed;
};

TEST_F(PrivateDataTest, TheSandboxKeepsAPurchaseThatItCouldNotRecordUntilItIsTaken) {
  MakePrivateFolder(mData);
  const fs::path records = mData / "sandbox-purchases";
  // Declared before both sandboxes, which call it and so must not outlive it.
  Buyer buyer;
  std::string id;
  {
    SandboxPurchases sandbox(records, "n", buyer);
    sandbox.Initialize({"chips"});
    // Done after the first Initialize and before the payment, so that the payment is what cannot
    // be recorded.
    fs::create_directory(records);  // it can neither read nor write its records
    sandbox.InitiatePurchase(sandbox.Products().at(0), "1001");
    sandbox.Pay();
    ASSERT_EQ(buyer.handed.size(), 1u);
    id = buyer.handed[0];
    // The buyer answered Pending, so the purchase is still owed and is handed over a second time,
    // from memory since the records are blocked.
    sandbox.Initialize({"chips"});
    EXPECT_EQ(buyer.handed, (std::vector{id, id}));
    // The folder goes while the first sandbox still lives, because that sandbox alone holds the
    // purchase. Only its destruction follows in this scope.
    fs::remove(records);
  }
  // Once its records can be written again, the purchase outlives the service.
  SandboxPurchases sandbox(records, "n", buyer);
  buyer.answer = PurchaseProcessing::Complete;
  sandbox.Initialize({"chips"});
  EXPECT_EQ(buyer.handed, (std::vector{id, id, id}));
  sandbox.Initialize({"chips"});
  // A Complete answer settles the purchase: the count went 1, 2, 3 and stays at 3 when the sandbox
  // is initialized again.
  EXPECT_EQ(buyer.handed.size(), 3u);
}

}  // namespace
}  // namespace quill
