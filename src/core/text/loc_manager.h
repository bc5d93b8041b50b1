#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/text/game_res.h"
#include "core/text/text_ids.h"

namespace quill {

/// A text of any of the three tables.
using TextId = std::variant<enLanguage, enLanguage_Domino, enLanguage_7Poker>;

/// A text that came from outside the client: a player's name, a chat line, a mail title, a server's reason
/// or parameter. Filled into a sentence it is isolated (`Isolate`), so that it cannot reorder the words and
/// amounts around it.
struct Outside {
  std::string_view text;
};

struct Placeholder {
  /// Our own value: an amount we formatted, a number, one of our texts.
  constexpr Placeholder(std::string_view name, std::string_view value) : name(name), value(value) {}
  constexpr Placeholder(std::string_view name, Outside value)
      : name(name), value(value.text), isOutside(true) {}

  std::string_view name;  ///< with its braces: "{NAME}", "{0}"
  std::string_view value;
  bool isOutside = false;
};

/// Turns text ids into texts of the current language, and sound ids into clip names.
class LocManager : public QuillMonoSingleton<LocManager> {
 public:
  void Init();

  /// `GetText(enLanguage::KEY_GAME4_FEE, {{"{MONEY}", fee}})`. Empty when the table has no such row, so an id
  /// from the wire needs no check.
  std::string GetText(TextId type, std::initializer_list<Placeholder> values = {}) const;
  /// By name, which is the only way to the texts of assets/tables/extra/. Throws as `GetTextId` does.
  std::string GetText(std::string_view key, std::initializer_list<Placeholder> values = {});
  /// Throws for an unknown name. Of a name that two tables have, the general table's counts, unless the key
  /// starts with "domino:" or "7poker:".
  TextId GetTextId(std::string_view key);
  /// Replaces every placeholder that `values` names. A value is never searched in turn, so a player called
  /// "{MONEY}" keeps that name; an `Outside` value is isolated.
  static std::string Fill(std::string_view text, std::initializer_list<Placeholder> values);

  /// "xx", which is no clip, when the table has no such row.
  std::string GetSoundName(enDominoSound soundType) const;
  std::string GetSoundName(enSound_SevenPoker soundType) const;

  std::vector<QuillGame::LocalizationItem> GetAllLanguageList() const { return mLocDic; }
  /// Read from the settings at every call.
  static enLocalization GetLanguage();

 private:
  const QuillGame::TextItem* FindRow(TextId type) const;
  void IndexKeys();

  std::vector<QuillGame::LocalizationItem> mLocDic;  ///< one row for each `mID`, in the order first met
  TableRows<QuillGame::LanguageItem> mLanguageDic;
  TableRows<QuillGame::Language_DominoItem> mLanguageDominoDic;
  TableRows<QuillGame::DominoSoundItem> mDominoSoundDic;
  TableRows<QuillGame::Language_7PokerItem> mLanguage7PokerDic;
  TableRows<QuillGame::Sound_SevenPokerItem> mSevenSoundDic;
  std::unordered_map<std::string, TextId> mIdsByKey;
};

}  // namespace quill
