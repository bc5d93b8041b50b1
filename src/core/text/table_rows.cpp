/*
 * Decodes a table's bytes with protobuf and copies the result into plain row structs. `Decode` is
 * written once for all tables: the row type picks the message through the `FileFor` overloads, and
 * the message's rows pick the matching `Read`. Fields that the schema does not know are carried
 * along, for the table and for each row.
 */
#include "core/text/table_rows.h"

#include "core/text/tables.pb.h"

namespace quill::QuillGame {
namespace {

// The table message that holds each kind of row in a file.
tablefile::Localization FileFor(const LocalizationItem&) { return {}; }
// Serves all three text tables: their rows convert to `TextItem`, and their files share one
// message.
tablefile::Language FileFor(const TextItem&) { return {}; }
tablefile::Sound FileFor(const SoundItem&) { return {}; }
tablefile::ChatCommon FileFor(const ChatCommonItem&) { return {}; }
tablefile::ChatEmoj FileFor(const ChatEmojItem&) { return {}; }

void Read(const tablefile::LocalizationItem& row, LocalizationItem& item) {
  item = {{row.unknown_fields()}, row.id(), row.language(), row.language_des(), row.can_use()};
}

void Read(const tablefile::LanguageItem& row, TextItem& item) {
  // Values go in by position, so their order has to match that of the struct's fields; two
  // neighbouring strings swapped would still compile.
  item = {{row.unknown_fields()}, row.id(),       row.cn_value(), row.en_value(),
          row.vi_value(),         row.th_value(), row.in_value(), row.key()};
}

void Read(const tablefile::SoundItem& row, SoundItem& item) {
  item = {{row.unknown_fields()}, row.sound_id(), row.sound_description(), row.sound_name(), row.remarks()};
}

void Read(const tablefile::ChatCommonItem& row, ChatCommonItem& item) {
  item = {{row.unknown_fields()}, row.id(), row.game_id(), row.loc_id(), row.sound_id()};
}

void Read(const tablefile::ChatEmojItem& row, ChatEmojItem& item) {
  item = {{row.unknown_fields()}, row.id(), row.game_id(), row.emoj_name(), row.sound_id()};
}

}  // namespace

template <class Item>
bool Decode(const std::string& bytes, Table<Item>& table) {
  auto file = FileFor(Item{});
  // Bytes that do not parse leave `table` as it was.
  if (!file.ParseFromString(bytes)) return false;
  table.mExtension = file.unknown_fields();
  table.mSzDataList.reserve(file.rows_size());
  for (const auto& row : file.rows()) Read(row, table.mSzDataList.emplace_back());
  return true;
}

// The template's body is in this file alone, so a table type needs a line here before other files
// can link against its `Decode`.
template bool Decode(const std::string&, Localization&);
template bool Decode(const std::string&, Language&);
template bool Decode(const std::string&, Language_Domino&);
template bool Decode(const std::string&, Language_7Poker&);
template bool Decode(const std::string&, DominoSound&);
template bool Decode(const std::string&, Sound_SevenPoker&);
template bool Decode(const std::string&, ChatCommon&);
template bool Decode(const std::string&, ChatEmoj&);

}  // namespace quill::QuillGame
