#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "net/protocol/fields.h"
#include "net/protocol/packed_list.h"

namespace quill::ClientProto {

/// One mail as the server sends it.
struct MailItem {
  std::string mailid;
  std::string date;
  std::string title;
  std::string information;
  bool isReaded = false;
  QUILL_FIELDS(mailid, date, title, information, isReaded)
};

/// The mails of a box, in the order listed: a box may hold a hundred thousand mails of which a page shows a
/// few. It travels as a list of `MailItem`.
class MailList : public PackedList<MailItem> {
 public:
  using PackedList::PackedList;

  bool IsRead(std::size_t index) const { return at(index).isReaded; }
  void SetRead(std::size_t index) {
    MailItem mail = at(index);
    mail.isReaded = true;
    Replace(index, mail);
  }
  /// The last mail of that id, as a server may list one twice.
  std::optional<std::size_t> FindLast(std::string_view mailId) const {
    return PackedList::FindLast([mailId](const MailItem& mail) { return mail.mailid == mailId; });
  }
};

}  // namespace quill::ClientProto
