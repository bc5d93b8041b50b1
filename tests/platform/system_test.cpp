/*
 * These tests run settings, log, browser, keyring, locale and audio code against the real system,
 * steering it with files, child processes and environment variables. The outcome is read back from
 * disk, from the recorded log lines or from the object itself. Environment and log are shared by
 * the whole process, so a test restores the one through Variable and points the other away when
 * done. A variable has to be set before the object that reads it is opened. Work that finishes in
 * the background is polled with Eventually.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/log_recorder.h"
#include "platform/settings.h"
#include "platform/temp_dir.h"
#include "support/process.h"

namespace quill {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Gives the bytes as they are, zero bytes included. A file that does not exist gives an empty
// string, so a test may poll for one that is still to be written.
std::string Contents(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

/// Sets an environment variable for as long as it lives.
class Variable {
 public:
  // Copies the old value, since the text behind getenv may change once setenv runs. The name is
  // kept as a bare pointer and must outlive the object, as a literal does.
  Variable(const char* name, const char* value) : mName(name) {
    if (const char* old = getenv(name)) mOld = old;
    setenv(name, value, 1);
  }
  // A variable that did not exist is removed again and not left empty. One that was set but empty
  // comes back empty, because mOld tells the two apart.
  ~Variable() { mOld ? setenv(mName, mOld->c_str(), 1) : unsetenv(mName); }

 private:
  const char* mName;
  std::optional<std::string> mOld;
};

class SystemTest : public testing::Test {
 protected:
  TempDir mFolder;
  fs::path mFile = mFolder.Path() / "settings.txt";
  LogRecorder mLog;
};

TEST_F(SystemTest, SettingsSurviveARestart) {
  // The s suffix keeps the zero byte at the end; as a plain C string the text would stop before
  // it.
  const std::string awkward = "ไทย \"quoted\" \\ \nend\n\0"s;
  Settings before(mFile);
  before.SetString(awkward, awkward);
  before.SetString("empty", "");
  before.SetInt("number", -7);
  before.SetInt("gone", 1);
  before.Remove("gone");

  // The first object is still alive, so what is read here was saved by the setters and not by a
  // destructor.
  const Settings after(mFile);
  EXPECT_EQ(after.GetString(awkward), awkward);
  EXPECT_EQ(after.GetString("empty", "fallback"), "");
  EXPECT_EQ(after.GetInt("number"), -7);
  // The key exists but holds a string, so asking for a number gives the fallback.
  EXPECT_EQ(after.GetInt(awkward, 5), 5);
  EXPECT_FALSE(after.Has("gone"));
}

TEST_F(SystemTest, SettingsCutAnywhereAreSetAsideWithOneLogLine) {
  Settings(mFile).SetString("name", "value");
  const std::string whole = Contents(mFile);
  // Tries the cuts from an empty file up to one that lacks two bytes; a file without just its last
  // byte is not tried. Each round writes the file anew, because the round before moved it to
  // ".damaged".
  for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
    mLog.Clear();
    std::ofstream(mFile) << whole.substr(0, length);
    EXPECT_FALSE(Settings(mFile).Has("name")) << length;
    EXPECT_FALSE(fs::exists(mFile));
    EXPECT_EQ(Contents(mFile.string() + ".damaged"), whole.substr(0, length));
    EXPECT_EQ(mLog.Lines().size(), 1u);
  }
}

TEST_F(SystemTest, AKillWhileSavingLeavesTheOldOrTheNewSettings) {
  constexpr std::size_t kLength = 100'000;
  Settings(mFile).SetString("key", std::string(kLength, 'a'));
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Settings settings(mFile);
      // 'a' ^ 3 is 'b' and 'b' ^ 3 is 'a', so the writer alternates between two values of equal
      // length. It never leaves this loop; the kill ends it.
      for (char c = 'a';; c ^= 3) settings.SetString("key", std::string(kLength, c));
    }
    // The wait grows from 10 to 29 ms, so that the kills land at different points of a save.
    std::this_thread::sleep_for(std::chrono::milliseconds(10 + round));
    kill(writer, SIGKILL);
    // Reaping the child makes sure that it has stopped writing before the file is read. Old and
    // new value are both 100,000 bytes long, so another length means a torn or lost file.
    waitpid(writer, nullptr, 0);
    ASSERT_EQ(Settings(mFile).GetString("key").size(), kLength);
  }
}

TEST_F(SystemTest, SettingsThatCannotBeSavedStayInMemory) {
  // A path below a regular file cannot be created by anyone, not even by root, whom a read-only
  // folder would not stop.
  std::ofstream(mFile) << "a file where the folder should be";
  Settings settings(mFile / "below");
  settings.SetInt("key", 3);
  EXPECT_EQ(settings.GetInt("key"), 3);
  EXPECT_EQ(mLog.Count("could not be saved"), 1);
}

TEST_F(SystemTest, TheLogRotatesAndAPeerCannotForgeALine) {
  OpenLog(mFolder.Path(), false);
  // 50 lines of 100,000 bytes are 5 million bytes, while the files together may hold 3 << 20 =
  // 3,145,728, so old lines must have been dropped.
  for (int i = 0; i < 50; ++i) LogInfo("{}", std::string(100'000, 'x'));
  // Escaped: C0, DEL, C1 and a byte that is no UTF-8. Thai stays as it is.
  LogWarning("{}", "one\nforged\r\t\x1b[2J\x7f\u009b\x9b\xc2 ไทย");
  // In the raw literal \n is a backslash and a letter. The one real newline ends the entry, so the
  // text after "one" cannot pass for an entry of its own.
  EXPECT_TRUE(Contents(mFolder.Path() / "quill.log")
                  .ends_with(R"( W one\nforged\r\t\x1b[2J\x7f\u009b\x9b\xc2 ไทย)"
                             "\n"));
  std::uintmax_t total = 0;
  for (const auto& file : fs::directory_iterator(mFolder.Path())) total += file.file_size();
  EXPECT_LE(total, 3u << 20);
  // The log outlives the test.
  OpenLog("/dev/null", false);
}

TEST_F(SystemTest, OnlyWebAddressesReachTheBrowser) {
  // Replaces only the launching, so the checks in Open run but no browser starts.
  struct Recorder : Browser {
    void Launch(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
  } browser;
  // Two of these pass: the scheme may be in capitals, and $(c) is handed on unchanged. Other
  // schemes, an option, an empty text, a missing host, a leading space and a trailing newline are
  // turned away.
  for (const char* url :
       {"https://example.org/a?b=$(c)", "file:///etc/passwd", "javascript:alert(1)", "--help", "", "http://",
        " http://example.org", "http://example.org/\n", "HTTP://example.org"}) {
    browser.Open(url);
  }
  EXPECT_EQ(browser.opened, (std::vector{"https://example.org/a?b=$(c)"s, "HTTP://example.org"s}));
}

TEST_F(SystemTest, WithoutAKeyringNothingIsRemembered) {
  const Variable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  const auto store = OpenKeyring("org.example.test");
  store->Set("password", "hunter2");
  // The first failure may take a while to show. After it, a second Set is forgotten at once, and
  // both together leave one log line, without the password.
  EXPECT_TRUE(Eventually([&] { return store->Get("password").empty(); }));
  store->Set("password", "hunter2");
  EXPECT_EQ(store->Get("password"), "");
  EXPECT_EQ(mLog.Count("not remembered"), 1);
  EXPECT_EQ(mLog.Count("hunter2"), 0);
}

TEST_F(SystemTest, TheLocaleNamesTheLanguage) {
  const Variable fallback("LANG", "id_ID.UTF-8");
  const Variable messages("LC_MESSAGES", "");
  using enum SystemLanguage;
  // LC_ALL comes before LC_MESSAGES and LANG, and an empty value counts as unset: the second case
  // falls through both to id_ID. "the_NP" shows that the whole language code is compared, not just
  // its first two letters.
  for (const auto& [locale, language] :
       {std::pair{"th_TH.UTF-8", Thai}, {"", Indonesian}, {"the_NP", Other}}) {
    const Variable all("LC_ALL", locale);
    EXPECT_EQ(DetectSystemLanguage(), language) << locale;
  }
}

TEST_F(SystemTest, WithoutADeviceAudioIsSilent) {
  const Variable driver("SDL_AUDIODRIVER", "none");
  const auto audio = OpenAudio();
  // The missing device is noticed in the background, so the test waits for the log line before it
  // plays.
  ASSERT_TRUE(Eventually([&] { return mLog.Count("no audio device") == 1; }));
  audio->Play(1, "click.wav", false);
  audio->PlayOver(1, "click.wav");
  EXPECT_FALSE(audio->IsPlaying(1));
}

TEST_F(SystemTest, MusicAskedForAtOnceIsHeardAndEffectsEnd) {
  const fs::path clip = mFolder.Path() / "tone.wav";
  const fs::path heard = mFolder.Path() / "heard.raw";
  ASSERT_EQ(Process({"/usr/bin/sox", "-n", "-r22050", "-b16", clip, "synth", "0.5", "sine", "440"}).Wait(),
            0);
  // SDL's disk driver writes the sound to the file named by the next variable, so the test can
  // read what would be heard.
  const Variable driver("SDL_AUDIODRIVER", "disk");
  const Variable output("SDL_DISKAUDIOFILE", heard.c_str());

  const auto audio = OpenAudio();
  audio->Play(Audio::kMusicChannel, clip, true);
  // Silence is written as zero bytes, so a byte other than zero proves that music is sounding
  // although it was asked for before the device was known to be open.
  ASSERT_TRUE(Eventually([&] { return Contents(heard).find_first_not_of('\0') != std::string::npos; }));

  audio->Play(1, clip, false);
  // The looped clip keeps channel 2 busy, while the single clip on channel 1 ends after its half
  // second. Playing over channel 2 must neither end the loop nor outlast the Stop below.
  audio->Play(2, clip, true);
  audio->PlayOver(2, clip);
  EXPECT_TRUE(Eventually([&] { return !audio->IsPlaying(1); }));
  EXPECT_TRUE(audio->IsPlaying(Audio::kMusicChannel));
  EXPECT_TRUE(audio->IsPlaying(2));
  audio->PlayOver(2, clip);
  audio->Stop(2);
  EXPECT_FALSE(audio->IsPlaying(2));

  // This test never creates mFile, so there is nothing to play and one log line says so.
  audio->Play(1, mFile, false);
  EXPECT_EQ(mLog.Count("cannot be played"), 1);
}

}  // namespace
}  // namespace quill
