#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/singleton.h"
#include "core/text/table_rows.h"

namespace quill {

/// The rows of one table, shared by all who asked for them; null for a table that never loaded.
template <class Item>
using TableRows = std::shared_ptr<const std::vector<Item>>;

/// Loads the configuration tables and keeps their rows by row type.
class GameRes : public QuillMonoSingleton<GameRes> {
 public:
  /// Loads the tables of `LocManager` anew.
  static void Init() { GetInstance().Initlize(); }
  void Initlize();

  /// `LoadData<QuillGame::ChatEmoj, QuillGame::ChatEmojItem>("ChatEmoj")`. The rows replace those of their
  /// type, or with `mergeSameKey` join them. `mNetworkRes` takes the table from the resource bundles. A
  /// failure is logged and changes nothing.
  template <class TTable, class TItem>
  bool LoadData(std::string_view strTableName, bool mergeSameKey = false, bool mNetworkRes = false) {
    const std::optional<std::string> bytes = ReadTable(strTableName, mNetworkRes);
    if (!bytes) return false;
    TTable table;
    if (!QuillGame::Decode(*bytes, table)) {
      ReportUnreadable(strTableName);
      return false;
    }
    std::shared_ptr<void>& stored = mGameResDataBase[typeid(TItem)];
    if (stored && mergeSameKey) {
      auto& rows = *std::static_pointer_cast<std::vector<TItem>>(stored);
      rows.insert(rows.end(), table.mSzDataList.begin(), table.mSzDataList.end());
    } else {
      stored = std::make_shared<std::vector<TItem>>(std::move(table.mSzDataList));
    }
    return true;
  }

  template <class T>
  TableRows<T> GetData() const {
    const auto found = mGameResDataBase.find(typeid(T));
    if (found == mGameResDataBase.end()) return nullptr;
    return std::static_pointer_cast<const std::vector<T>>(found->second);
  }

 private:
  static std::optional<std::string> ReadTable(std::string_view name, bool fromBundles);
  static void ReportUnreadable(std::string_view name);

  std::map<std::type_index, std::shared_ptr<void>> mGameResDataBase;
};

}  // namespace quill
