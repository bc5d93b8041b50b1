#pragma once

#include <string>
#include <vector>

/// The records of the configuration tables; assets/tables/tables.proto is their form in a file.
namespace quill::QuillGame {

struct Record {
  std::string mExtension;  ///< the fields of unknown number, still encoded
};

template <class Item>
struct Table : Record {
  std::vector<Item> mSzDataList;
};

/// A language that the player can choose.
struct LocalizationItem : Record {
  int mID = 0;               ///< an `enLocalization`
  std::string mLanguage;     ///< the code that is stored as the choice
  std::string mLanguageDes;  ///< the name in the selector
  int mCanUse = 0;
};

/// One text in every language.
struct TextItem : Record {
  int mID = 0;
  std::string cnValue;
  std::string enValue;
  std::string viValue;
  std::string thValue;
  std::string inValue;
  std::string mKey;  ///< the name by which templates ask for the text
};

/// One sound. Its id is its position in the table, whatever `mSoundID` says.
struct SoundItem : Record {
  int mSoundID = 0;
  std::string mSoundDescription;
  std::string mSoundName;
  std::string mRemarks;
};

// Rows are kept by their type, so each table has its own.
struct LanguageItem : TextItem {};
struct Language_DominoItem : TextItem {};
struct Language_7PokerItem : TextItem {};
struct DominoSoundItem : SoundItem {};
struct Sound_SevenPokerItem : SoundItem {};

/// A ready-made chat phrase.
struct ChatCommonItem : Record {
  int mID = 0;
  int mGameID = 0;
  int mLocID = 0;  ///< an `enLanguage`
  int mSoundID = 0;
};

/// A chat emoticon.
struct ChatEmojItem : Record {
  int mID = 0;
  int mGameID = 0;
  std::string mEmojName;  ///< its picture; the frames add "_01", "_02" and so on
  int mSoundID = 0;
};

using Localization = Table<LocalizationItem>;
using Language = Table<LanguageItem>;
using Language_Domino = Table<Language_DominoItem>;
using Language_7Poker = Table<Language_7PokerItem>;
using DominoSound = Table<DominoSoundItem>;
using Sound_SevenPoker = Table<Sound_SevenPokerItem>;
using ChatCommon = Table<ChatCommonItem>;
using ChatEmoj = Table<ChatEmojItem>;

/// Reads the bytes of a table file into an empty table. False when they are no such file.
template <class Item>
[[nodiscard]] bool Decode(const std::string& bytes, Table<Item>& table);

}  // namespace quill::QuillGame
