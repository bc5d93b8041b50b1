/*
 * Tests the fetching and lookup of asset bundles against a real local server, whose folders each
 * stand for one good or faulty delivery. Update runs one initialisation to its report and returns
 * the error; Stored, Requests and Asset then show what is on disk, what was asked for and what can
 * be found. The temporary folder and the server live as long as one test, so updates within a test
 * build on each other's files.
 */
#include <fstream>
#include <set>

#include "core/bundles/asset_bundle_manager.h"
#include "core/stage.h"
#include "platform/http.h"
#include "signin/download.h"
#include "support/process.h"

namespace quill {
namespace {

namespace fs = std::filesystem;
using Files = std::set<std::string>;

class BundleTest : public StageTest {
 protected:
  void SetUp() override { Stage({.client = {.dataDir = mRoot.Path() / "data"}}); }

  /// The error, which is empty after a success.
  std::string Update(const std::string& folder) {
    Strings reports;
    // Requests and progress are cleared here, so what a test reads afterwards belongs to the
    // latest update alone.
    Game().GetHttp().requested.clear();
    mProgress.clear();
    AssetBundleManager::InitlizeAssetBundle(
        mAddress + folder, mAddress + folder,
        [&](bool ok, const std::string& error) {
          EXPECT_EQ(ok, error.empty());
          reports.push_back(error);
        },
        [&](const DownLoadProgress& record) { mProgress.push_back(record); });
    PlayUntil([&] { return !reports.empty(); });
    // The extra frames give a second report time to arrive, which the check below would then
    // catch.
    Game().Frames(10);
    EXPECT_EQ(reports.size(), 1u);
    return reports.at(0);
  }
  // Steps the game one frame for each try, because the answers come from another process and take
  // real time.
  void PlayUntil(const std::function<bool()>& done) {
    ASSERT_TRUE(Eventually([&] {
      Game().Frames(1);
      return done();
    }));
  }

  void Put(const fs::path& path, std::string_view bytes) const {
    fs::create_directories((mRoot.Path() / path).parent_path());
    std::ofstream(mRoot.Path() / path, std::ios::binary) << bytes;
  }
  /// In the data folder and around it, without the copy of the list.
  Files Stored() const {
    Files files;
    for (const auto& file : fs::recursive_directory_iterator(mRoot.Path())) {
      if (file.is_regular_file()) files.insert(file.path().lexically_relative(mRoot.Path()));
    }
    files.erase("data/assetBundleDepend.xml");
    return files;
  }
  int Requests(const std::string& path) {
    return static_cast<int>(std::ranges::count(Game().GetHttp().requested, mAddress + path));
  }
  static std::string Asset(std::string_view name) {
    const AssetObject asset = AssetBundleManager::GetAssetObject(enResType_Bytes, name);
    return asset ? *asset.bytes : "none";
  }

  TempDir mRoot;
  Process mServer{{"/usr/bin/python3", QUILL_TESTS_DIR "/core/bundle_server.py"}};
  // Reads the port from the first line that the server prints, so this member must stay declared
  // after mServer.
  std::string mAddress = "http://127.0.0.1:" + mServer.ReadLine() + "/";
  std::vector<DownLoadProgress> mProgress;
};

TEST_F(BundleTest, FetchesWhatIsMissingCleansUpAndFindsAssets) {
  // The files stand for five cases: a usable bundle, an empty one, one missing from the manifest,
  // a stale one in a subfolder, and a file that is no bundle. Only the third and fourth are
  // removed.
  Put("data/s1.bytes", AssetBundle::Pack({{"kept.xml", "mine"}}));
  Put("data/e1.bytes", "");
  Put("data/r1.bytes", "listed, but not in the manifest");
  Put("data/old/gone.bytes", "stale");
  Put("data/notes.txt", "no bundle");

  ASSERT_EQ(Update("good"), "");
  EXPECT_EQ(Stored(), (Files{"data/t1.bytes", "data/e1.bytes", "data/s1.bytes", "data/notes.txt"}));
  EXPECT_TRUE(Mentions(Game().GetHttp().requested, "/good/Android//assetBundleDepend.bytes?time=17"));
  EXPECT_EQ(Requests("good/Android//s1.bytes"), 0);
  EXPECT_TRUE(mProgress.back().bDownloadFinsih && !mProgress.back().bDownload);
  // The last record only announces the end, so the one before it is the last that describes a
  // file.
  const DownLoadProgress& inflated = mProgress.at(mProgress.size() - 2);
  EXPECT_EQ(std::tuple(inflated.iFileIndex, inflated.iTotalFileCount, inflated.fDownLoadBytes),
            std::tuple(1, 3, 100));
  EXPECT_TRUE(inflated.bCompressFinish);

  EXPECT_EQ(Asset("Language").size(), 50000u) << "the first bundle keeps a key";
  EXPECT_EQ(Asset("CHIP"), "chip");
  EXPECT_EQ(Asset("absent"), "none");
  // "mine" comes from the copy put there at the start, which shows that a usable local bundle is
  // read and not replaced.
  EXPECT_EQ(AssetBundleManager::GetAssetObject(enResType_Scene, "Lobby").scene->LoadAsset("kept"), "mine");
  EXPECT_FALSE(AssetBundleManager::GetAssetObject(enResType_Scene, "Login"));

  // After a success, a further call reports success without a request, even for a folder that
  // would fail on a first run.
  EXPECT_EQ(Update("no-list"), "");
  EXPECT_EQ(Game().GetHttp().requested, Strings{});
}

TEST_F(BundleTest, FetchesACutDownloadAgain) {
  ASSERT_EQ(Update("cut"), "");
  // The first answer is cut short, so the same file is asked for a second time before the update
  // succeeds.
  EXPECT_EQ(Requests("cut/Android//t1.bytes"), 2);
  EXPECT_EQ(Asset("language").size(), 50000u);
}

TEST_F(BundleTest, ABadListOrManifestFailsAndLosesNothing) {
  // Stands for the bundle of an earlier run: a failed update must not clean it up, since nothing
  // has come to take its place.
  Put("data/t1.bytes", "current");
  for (const char* fault :
       {"corrupt-list", "no-xml", "empty-list", "escape", "no-list", "corrupt-manifest"}) {
    EXPECT_TRUE(Update(fault).starts_with("Get Resource Depend Object Fail:")) << fault;
    EXPECT_EQ(Stored(), Files{"data/t1.bytes"}) << fault;
  }
  // A failure does not count as initialised, so the next call does the full work.
  EXPECT_EQ(Update("good"), "");
  EXPECT_EQ(Requests("good/Android//e1.bytes"), 1);
}

TEST_F(BundleTest, ABundleThatCannotBeHadFailsAndLeavesNoFile) {
  for (const char* fault : {"corrupt-bundle", "no-bundle"}) {
    EXPECT_NE(Update(fault), "") << fault;
    // The bundle that arrived whole stays, and the one that failed leaves not even a partial file.
    EXPECT_EQ(Stored(), Files{"data/t1.bytes"}) << fault;
  }
}

TEST_F(BundleTest, APackagedCopySparesTheDownload) {
  // Takes the server's own copy of the bundle, so that the packaged file is the one the manifest
  // describes.
  const auto request = MakeHttp()->Get(mAddress + "good/s1.bytes");
  ASSERT_TRUE(Eventually([&] { return request->IsDone(); }));
  Put("app/packaged/Android/s1.bytes", request->Body());
  Game().GetPlatform().resourceDir = mRoot.Path() / "app";

  ASSERT_EQ(Update("good"), "");
  EXPECT_EQ(Requests("good/Android//s1.bytes"), 0);
  EXPECT_EQ(Asset("lobby"), "<scene/>");
  EXPECT_EQ(mProgress.at(mProgress.size() - 2).fProgress, 100);
}

TEST_F(BundleTest, TheDownloadPagePassesOnOnlyAfterASuccess) {
  UIDownload page;
  NetworkConfig::Get().josnConfigData = {.manifest_url = mAddress + "escape"};
  page.DoDownload();
  PlayUntil([&] { return Game().GetLog().Count("OnAssetBundleInitFinish Failed : ") == 1; });
  // A few frames more, in which a wrong change of state would show.
  Game().Frames(3);
  EXPECT_EQ(Game().State(), kStateLogo);

  NetworkConfig::Get().josnConfigData = {.manifest_url = mAddress + "good", .asserts_url = mAddress + "good"};
  // The same page object tries again, so a failed download must not block a later one.
  page.DoDownload();
  PlayUntil([&] { return Game().State() == kStateLogin; });
}

TEST(AssetBundle, RefusesEveryCutAndEveryTail) {
  const std::string whole = AssetBundle::Pack({{"a/b.txt", "data"}, {"c", ""}});
  // An asset is found without its folder and extension: "a/b.txt" answers to "b".
  EXPECT_EQ(AssetBundle::LoadFromMemory(whole)->LoadAsset("b"), "data");
  EXPECT_FALSE(AssetBundle::LoadFromMemory(whole + "x"));
  // Tries each shorter length from 0 up to one byte less than the whole, so a cut inside a header,
  // a name or the data is refused alike.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(AssetBundle::LoadFromMemory(whole.substr(0, size))) << size;
  }
}

}  // namespace
}  // namespace quill
