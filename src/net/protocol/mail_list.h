#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/fields.h"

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

/// The mails of a box, in the order listed. A box may hold a hundred thousand mails of which a page shows a
/// few, so their texts are packed into large blocks, and a mail is a `MailItem` again only when it is asked
/// for. It travels as a list of `MailItem`.
class MailList {
 public:
  MailList() = default;
  template <class Iterator>
  MailList(Iterator first, Iterator last) {
    for (; first != last; ++first) push_back(*first);
  }
  MailList(const MailList& other);
  MailList(MailList&& other) noexcept { Swap(other); }
  MailList& operator=(MailList other) noexcept {
    Swap(other);
    return *this;
  }
  ~MailList();

  std::size_t size() const { return mMails.size(); }
  bool empty() const { return mMails.empty(); }
  /// Throws `std::out_of_range` past the end.
  MailItem at(std::size_t index) const;
  std::string_view MailId(std::size_t index) const;
  bool IsRead(std::size_t index) const;

  void push_back(const MailItem& mail);
  void clear();
  void erase(std::size_t index);
  void SetRead(std::size_t index);
  /// The last mail of that id, as a server may list one twice.
  std::optional<std::size_t> FindLast(std::string_view mailId) const;

 private:
  /// Where the four texts of a mail lie, one after the other.
  struct Packed {
    const char* texts;
    std::uint32_t sizes[4];
    bool isReaded;
  };

  void Swap(MailList& other) noexcept;
  const Packed& Get(std::size_t index) const;
  char* Reserve(std::size_t bytes);

  std::vector<Packed> mMails;
  std::vector<std::unique_ptr<char[]>> mBlocks;
  /// The block that small mails share, and how much of it is still free.
  char* mShared = nullptr;
  std::size_t mSharedFree = 0;
};

/// Reads and writes the list as the JSON list of `MailItem` records. A row that cannot be read is left out.
void VisitContainer(json::Codec& codec, MailList& list);

}  // namespace quill::ClientProto
