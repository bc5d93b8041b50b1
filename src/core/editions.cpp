#include "core/editions.h"

#include <algorithm>

#include "core/strings.h"
#include "engine/engine.h"

namespace quill {
namespace {

/// The first rows of `packageName` sell their products without a prefix.
constexpr std::size_t kRowsWithoutPrefix = 2;

}  // namespace

Editions::Flags& Editions::GetFlags() { return Engine::Get().State<Flags>(); }

void Editions::Init() {
  Flags& flags = GetFlags();
  flags.IsSkin11 = IsSkin11JudgmentMethod();
  flags.IsSkin12 = IsSkin12JudgmentMethod();
  flags.IsBankRequireRule = true;
}

const std::string& Editions::AppId() { return GetPlatform().device.appId; }

std::string Editions::ReportedAppId() {
  return GetPlatform().device.isPhone ? AppId() : std::string(NORMAL_APP_ID[0]);
}

bool Editions::IsSkin11JudgmentMethod() { return AppId() == packageNameNew[0]; }

bool Editions::IsSkin12JudgmentMethod() { return AppId() == packageNameNew[1]; }

bool Editions::IsLive() { return AppId() == NORMAL_APP_LIVE_ID; }

bool Editions::IsLiveOnDevice() { return IsLive() && GetPlatform().device.isPhone; }

bool Editions::IsNameInPackageName() {
  return std::ranges::any_of(packageName, [](std::string_view row) {
    const std::vector<std::string> items = Split(row, ',');
    return std::ranges::find(items, AppId()) != items.end();
  });
}

std::string Editions::GetProductIdsPrefixByPackageId() {
  const std::string& id = AppId();
  for (const std::string_view known : {NORMAL_APP_ID[0], NORMAL_APP_ID[1], NORMAL_APP_LIVE_ID}) {
    if (Contains(id, known)) return ToLower(known);
  }
  for (std::size_t row = 0; row < packageName.size(); ++row) {
    const std::vector<std::string> items = Split(packageName[row], ',');
    if (std::ranges::any_of(items, [&id](const std::string& item) { return Contains(item, id); })) {
      return row < kRowsWithoutPrefix ? std::string() : items.front();
    }
  }
  return std::ranges::find(packageNameNew, id) != packageNameNew.end() ? id : std::string();
}

}  // namespace quill
