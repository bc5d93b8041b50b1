/*
 * Loads the tables, and turns ids or key names into sentences of the current language and sound
 * ids into clip names. `Init` takes the rows from `GameRes` and then indexes their keys. A text
 * asked for by key goes through that index to a `TextId`, whose type picks the table and whose
 * value picks the row. The language is settled at each call, and `Fill` then puts the values in.
 */
#include "core/text/loc_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/strings.h"
#include "core/text/drop_down.h"

namespace quill {
namespace {

using namespace QuillGame;

constexpr const char* kUnknownClip = "xx";

// A failed load is not reported to the caller: the result is then the rows of an earlier load, or
// null if there were none, which the helpers below accept.
template <class Item>
TableRows<Item> Load(std::string_view name) {
  GameRes& tables = GameRes::GetInstance();
  tables.LoadData<Table<Item>, Item>(name);
  return tables.GetData<Item>();
}

// Searches by `mID`, not by position, so ids may have gaps. The pointer leads into the shared rows
// and is good only as long as they are kept.
template <class Item, class Id>
const TextItem* FindIn(const TableRows<Item>& rows, Id id) {
  if (!rows) return nullptr;
  const auto found = std::ranges::find(*rows, static_cast<int>(id), &Item::mID);
  return found == rows->end() ? nullptr : &*found;
}

// Here the id is a position: 0 is the first row, whatever its `mID`. A negative id becomes a huge
// unsigned number, so the one range check catches it too.
template <class Item, class Id>
std::string ClipAt(const TableRows<Item>& rows, Id id) {
  const auto position = static_cast<std::size_t>(id);
  return rows && position < rows->size() ? (*rows)[position].mSoundName : kUnknownClip;
}

template <class Id, class Item>
void AddKeys(std::unordered_map<std::string, TextId>& ids, const TableRows<Item>& rows,
             std::string_view table) {
  if (!rows) return;
  for (const Item& row : *rows) {
    const TextId id = static_cast<Id>(row.mID);
    // `try_emplace` keeps the id that came first, so a plain key that two tables share stays with
    // the table added earlier; the prefixed form still reaches the later one.
    ids.try_emplace(row.mKey, id);
    if (!table.empty()) ids.try_emplace(fmt::format("{}:{}", table, row.mKey), id);
  }
}

}  // namespace

void LocManager::Init() {
  const auto languages = Load<LocalizationItem>("Localization");
  mLanguageDic = Load<LanguageItem>("language");
  mLanguageDominoDic = Load<Language_DominoItem>("language_domino");
  mDominoSoundDic = Load<DominoSoundItem>("Ruzavi99Sound");
  mLanguage7PokerDic = Load<Language_7PokerItem>("language_7poker");
  mSevenSoundDic = Load<Sound_SevenPokerItem>("7pokerSound");
  IndexKeys();

  if (!languages) return;
  // A row with a known `mID` is overwritten in place and a new one goes to the end, so a second
  // `Init` doubles no language and keeps the order of the list.
  for (const LocalizationItem& language : *languages) {
    const auto known = std::ranges::find(mLocDic, language.mID, &LocalizationItem::mID);
    (known == mLocDic.end() ? mLocDic.emplace_back() : *known) = language;
  }
}

void LocManager::IndexKeys() {
  mIdsByKey.clear();
  AddKeys<enLanguage>(mIdsByKey, mLanguageDic, {});
  AddKeys<enLanguage_Domino>(mIdsByKey, mLanguageDominoDic, "domino");
  AddKeys<enLanguage_7Poker>(mIdsByKey, mLanguage7PokerDic, "7poker");
}

const TextItem* LocManager::FindRow(TextId type) const {
  if (const auto* id = std::get_if<enLanguage_Domino>(&type)) return FindIn(mLanguageDominoDic, *id);
  if (const auto* id = std::get_if<enLanguage_7Poker>(&type)) return FindIn(mLanguage7PokerDic, *id);
  return FindIn(mLanguageDic, std::get<enLanguage>(type));
}

std::string LocManager::GetText(TextId type, std::initializer_list<Placeholder> values) const {
  const TextItem* row = FindRow(type);
  if (!row) return {};
  switch (GetLanguage()) {
    case enLocalization::KEY_TH: return Fill(row->thValue, values);
    case enLocalization::KEY_IN: return Fill(row->inValue, values);
    default: return Fill(row->enValue, values);
  }
}

std::string LocManager::GetText(std::string_view key, std::initializer_list<Placeholder> values) {
  return GetText(GetTextId(key), values);
}

TextId LocManager::GetTextId(std::string_view key) {
  // The first scene's template is built before anything has started the managers.
  if (mIdsByKey.empty()) Init();
  const auto found = mIdsByKey.find(std::string(key));
  if (found == mIdsByKey.end()) throw std::invalid_argument(fmt::format("no text has the key {}", key));
  return found->second;
}

void Placeholder::AppendTo(std::string& sentence) const {
  switch (mKind) {
    case Kind::Own: sentence += mText; break;
    case Kind::Outside: sentence += Isolate(mText); break;
    case Kind::Number: sentence += std::to_string(mNumber); break;
  }
}

std::string LocManager::Fill(std::string_view text, std::initializer_list<Placeholder> values) {
  std::string filled;
  for (std::size_t brace = text.find('{'); brace != std::string_view::npos; brace = text.find('{')) {
    filled += text.substr(0, brace);
    text.remove_prefix(brace);
    const auto* known = std::ranges::find_if(
        values, [text](const Placeholder& value) { return text.starts_with(value.name); });
    // A brace that starts no given name stands for itself: with only "{N}" given, as 5, "{A}{N}"
    // copies "{", goes on at "A}{N}" and ends as "{A}5". Its one-character name also moves the
    // loop past it.
    const Placeholder replaced = known == values.end() ? Placeholder{"{", "{"} : *known;
    replaced.AppendTo(filled);
    text.remove_prefix(replaced.name.size());
  }
  return filled += text;
}

std::string LocManager::GetSoundName(enDominoSound soundType) const {
  return ClipAt(mDominoSoundDic, soundType);
}

std::string LocManager::GetSoundName(enSound_SevenPoker soundType) const {
  return ClipAt(mSevenSoundDic, soundType);
}

enLocalization LocManager::GetLanguage() {
  const std::string code = UIDropDown::GetLanguageName();
  if (code == "TH") return enLocalization::KEY_TH;
  return code == "IN" ? enLocalization::KEY_IN : enLocalization::KEY_EN;
}

}  // namespace quill
