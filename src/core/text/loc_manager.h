#pragma once

#include <concepts>
#include <cstdint>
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

/// A text of our own that is worked out while the client runs: one of our texts as looked up, an amount or
/// a time that we formatted. Saying so is explicit, so that what came from outside cannot be filled in bare.
struct Own {
  constexpr explicit Own(std::string_view text) : text(text) {}
  std::string_view text;
};

/// A number to write in decimal: neither a truth value nor a letter.
template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

/// One value for `LocManager::Fill`: our own text (`Own`, or a literal of the code), a whole number, which is
/// written in decimal, or `Outside` text. A bare string does not compile, so that no outside text goes in
/// without its isolation.
class Placeholder {
 public:
  /// A literal of the code: the only strings that need no wrapper.
  consteval Placeholder(std::string_view name, const char* literal) : name(name), mText(literal) {}
  constexpr Placeholder(std::string_view name, Own value) : name(name), mText(value.text) {}
  constexpr Placeholder(std::string_view name, Outside value)
      : name(name), mText(value.text), mKind(Kind::Outside) {}
  template <WholeNumber Number>
  constexpr Placeholder(std::string_view name, Number number)
      : name(name), mNumber(static_cast<std::int64_t>(number)), mKind(Kind::Number) {}

  /// Appends the value as it goes into a sentence.
  void AppendTo(std::string& sentence) const;

  std::string_view name;  ///< with its braces: "{NAME}", "{0}"

 private:
  enum class Kind { Own, Outside, Number };
  std::string_view mText;
  std::int64_t mNumber = 0;
  Kind mKind = Kind::Own;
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
