#include <algorithm>

#include "core/bundles/asset_bundle_manager.h"
#include "core/bundles/bundle_catalog.h"
#include "core/bundles/bundle_files.h"
#include "core/calendar.h"
#include "core/sequence_runner.h"
#include "core/strings.h"
#include "engine/engine.h"
#include "platform/log.h"

namespace quill {
namespace {

namespace fs = std::filesystem;
using Manager = AssetBundleManager;

constexpr int kAttempts = 5;
constexpr float kRetryPause = 0.1f;
constexpr std::string_view kListFailure = "AssetBundleDepend Init Fail:";
constexpr std::string_view kManifestFailure = "AssetBundle Init Fail:";
constexpr std::string_view kBundleFailure = "AssetBundle Download Fail:";
constexpr DownLoadProgress kClosingRecord{.bDownloadFinsih = true};

struct UpdateState {
  bool s_bInitlized = false;
  SequenceHandle run;
};

/// One run of the update. Its steps note a failure in `mError`, which ends the run.
class BundleUpdate {
 public:
  BundleUpdate(const std::string& preUrl, const std::string& realUrl, Manager::AssetBundleProgress progressCb)
      : mPreHttpDirectory(preUrl + "/Android/"),
        mRealHttpDirectory(realUrl + "/Android/"),
        mTimeQuery(CacheBuster(Time::Unix())),
        mReport(std::move(progressCb)) {}

  Sequence Run();
  const std::string& Error() const { return mError; }

 private:
  Sequence ReadList();
  Sequence ReadManifest();
  void TakeManifest(std::string_view bytes);
  void CleanUp() const;
  void Unpack(const BundleCatalog::Entry& bundle, const std::string& bytes);
  Sequence Fetch(BundleCatalog::Entry bundle);
  bool Store(const BundleCatalog::Entry& bundle, std::string_view bytes);
  void Fail(std::string_view step, std::string_view reason);
  int Count() const { return static_cast<int>(mBundles.size()); }

  std::string mPreHttpDirectory;
  std::string mRealHttpDirectory;
  std::string mTimeQuery;
  Manager::AssetBundleProgress mReport;
  std::vector<BundleCatalog::Entry> mBundles;  ///< in the manifest's order
  int mLocalCount = 0;
  std::string mError;
};

void BundleUpdate::Fail(std::string_view step, std::string_view reason) {
  LogError("{}{}", step, reason);
  mError = fmt::format("Get Resource Depend Object Fail:{}", reason);
}

Sequence BundleUpdate::Run() {
  BundleCatalog::Get() = {};
  auto list = ReadList();
  co_await list;
  if (!mError.empty()) co_return;
  auto manifest = ReadManifest();
  co_await manifest;
  if (!mError.empty()) co_return;
  CleanUp();

  const fs::path packaged = GetPlatform().resourceDir / "packaged" / "Android";
  for (; mError.empty() && mLocalCount < Count(); ++mLocalCount) {
    const BundleCatalog::Entry& bundle = mBundles[mLocalCount];
    const fs::path target = BundleCatalog::PathOf(bundle.fileName);
    if (std::error_code error; fs::exists(target, error)) {
      BundleCatalog::Get().AddAsset2BundleMap(bundle.fileName);
      continue;
    }
    co_await NextFrame{};
    if (const std::optional<std::string> copy = ReadWholeFile(packaged / target.filename())) {
      Unpack(bundle, *copy);
      continue;
    }
    auto fetch = Fetch(bundle);
    co_await fetch;
  }
}

Sequence BundleUpdate::ReadList() {
  const fs::path copy =
      GetPlatform().dataDir / fs::path(Manager::s_StrAssetBundleDependFile).replace_extension(".xml");
  std::error_code ignored;
  fs::remove(copy, ignored);
  Download list(fmt::format("{}/{}{}", mPreHttpDirectory, Manager::s_StrAssetBundleDependFile, mTimeQuery));
  co_await list;

  std::string fault = list.Error();
  if (fault.empty() && !DeCompressBuffToFile(list.Body(), copy)) fault = "the bundle list does not inflate";
  if (fault.empty()) fault = BundleCatalog::Get().CacheXml(copy);
  if (fault.empty()) co_return;
  fs::remove(copy, ignored);
  Fail(kListFailure, fault);
}

Sequence BundleUpdate::ReadManifest() {
  Download manifest(fmt::format("{}/{}{}", mPreHttpDirectory, Manager::s_StrAssetBundleDescFile, mTimeQuery));
  co_await manifest;
  if (manifest.Error().empty()) {
    TakeManifest(manifest.Body());
  } else {
    Fail(kManifestFailure, manifest.Error());
  }
}

/// The manifest is a bundle whose one asset names the bundles, one to a line.
void BundleUpdate::TakeManifest(std::string_view bytes) {
  const auto bundle = AssetBundle::LoadFromMemory(DeCompressBuff(bytes).value_or(""));
  const std::optional<std::string> names =
      bundle ? bundle->LoadAsset(AssetBundle::KeyOf(Manager::s_StrAssetBundleDescFile)) : std::nullopt;
  if (!names) return Fail(kManifestFailure, "the manifest is unreadable");

  BundleCatalog& catalog = BundleCatalog::Get();
  for (const std::string& line : Split(*names, '\n')) {
    const std::string name = Trim(line);
    if (name.empty()) continue;
    const auto listed = catalog.s_assetBundleListNew.find(name);
    if (listed == catalog.s_assetBundleListNew.end()) {
      // Going on would have the clean-up delete this bundle's file.
      LogError("ERROR !!!!");
      return Fail(kManifestFailure, fmt::format("the bundle list lacks \"{}\"", name));
    }
    mBundles.push_back(listed->second);
    catalog.s_assetBundleList.insert(listed->second.fileName);
  }
}

void BundleUpdate::CleanUp() const {
  std::vector<fs::path> stale;
  std::error_code error;
  fs::recursive_directory_iterator file(GetPlatform().dataDir, fs::directory_options::skip_permission_denied,
                                        error);
  for (; file != fs::end(file); file.increment(error)) {
    if (file->path().extension() != Manager::s_strAssetBundleExt || !file->is_regular_file(error)) continue;
    const bool isCurrent = BundleCatalog::Get().s_assetBundleList.contains(file->path().stem());
    if (!isCurrent || file->file_size(error) == 0) stale.push_back(file->path());
  }
  for (const fs::path& path : stale) fs::remove(path, error);
}

bool BundleUpdate::Store(const BundleCatalog::Entry& bundle, std::string_view bytes) {
  if (!DeCompressBuffToFile(bytes, BundleCatalog::PathOf(bundle.fileName))) {
    Fail(kBundleFailure, fmt::format("{} could not be inflated", bundle.fileName));
    return false;
  }
  BundleCatalog::Get().AddAsset2BundleMap(bundle.fileName);
  return true;
}

void BundleUpdate::Unpack(const BundleCatalog::Entry& bundle, const std::string& bytes) {
  LogInfo("DeCompressBuffToFile !!!!");
  DownLoadProgress record{.fProgress = 100.0 * mLocalCount / Count(),
                          .bDownloadFinsih = true,
                          .bDownload = true,
                          .bCompressing = true};
  mReport(record);
  LogInfo("iLocalCount:{}/{} Export:{}", mLocalCount, Count(),
          BundleCatalog::PathOf(bundle.fileName).string());
  LogInfo("size:{}", bytes.size());
  if (!Store(bundle, bytes)) return;
  LogInfo("解压成功");
  if (mLocalCount + 1 < Count()) return;
  record.fProgress = 100;
  record.bCompressFinish = true;
  mReport(record);
}

Sequence BundleUpdate::Fetch(BundleCatalog::Entry bundle) {
  const fs::path target = BundleCatalog::PathOf(bundle.fileName);
  for (int attempt = 1;; ++attempt) {
    Download download(mRealHttpDirectory + "/" + target.filename().string());
    DownLoadProgress record{
        .iFileIndex = mLocalCount, .iTotalFileCount = Count(), .fTotalBytes = bundle.size, .bDownload = true};
    while (!download.IsDone()) {
      const long double fraction = download.Progress();
      record.fDownLoadBytes = fraction < 1 ? static_cast<std::int64_t>(bundle.size * fraction) : bundle.size;
      record.fProgress = static_cast<double>(fraction * 100);
      mReport(record);
      co_await NextFrame{};
    }
    record.fDownLoadBytes = bundle.size;
    record.fProgress = 100;
    record.bDownloadFinsih = record.bCompressing = true;
    mReport(record);

    if (download.Error().empty()) {
      LogInfo("Download: {}", target.string());
      LogInfo("Size: {}", download.Body().size());
      record.bCompressFinish = Store(bundle, download.Body());
      if (record.bCompressFinish) mReport(record);
      co_return;
    }
    if (attempt == kAttempts) {
      Fail(kBundleFailure, download.Error());
      co_return;
    }
    co_await Seconds{kRetryPause};
  }
}

Sequence RunUpdate(std::string preUrl, std::string realUrl, Manager::AssetBundleInitFinish initCb,
                   Manager::AssetBundleProgress progressCb) {
  BundleUpdate update(preUrl, realUrl, progressCb);
  auto run = update.Run();
  co_await run;
  // Settled before the callbacks, which may start the next run.
  const bool succeeded = update.Error().empty();
  Engine::Get().State<UpdateState>() = UpdateState{.s_bInitlized = succeeded};
  progressCb(kClosingRecord);
  initCb(succeeded, update.Error());
}

}  // namespace

void AssetBundleManager::InitlizeAssetBundle(const std::string& preUrlDirectory,
                                             const std::string& realUrlDirectory,
                                             AssetBundleInitFinish initCb, AssetBundleProgress progressCb) {
  UpdateState& state = Engine::Get().State<UpdateState>();
  if (state.run.IsRunning()) return initCb(false, "An update is already running");
  if (state.s_bInitlized) {
    progressCb(kClosingRecord);
    return initCb(true, "");
  }
  state.run = SequenceRunner::StartSequence(
      RunUpdate(preUrlDirectory, realUrlDirectory, std::move(initCb), std::move(progressCb)));
}

}  // namespace quill
