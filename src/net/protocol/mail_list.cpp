/*
 * Packs the four texts of each mail end to end into character blocks and keeps one small row per
 * mail, with a pointer, four lengths and the read flag. Adding a mail measures its texts, takes
 * room for them in one piece and copies them there; reading one cuts them apart again by the
 * lengths. The rows point into the blocks, so the two have to stay together.
 */
#include "net/protocol/mail_list.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace quill::ClientProto {
namespace {

/// Small enough to come from the heap, large enough that a box needs few.
constexpr std::size_t kBlockBytes = 64 * 1024;

// The order here is that of the packed bytes and of `sizes`: `MailId` counts on the id being
// first.
template <class Mail>
auto Texts(Mail& mail) {
  return std::array{&mail.mailid, &mail.date, &mail.title, &mail.information};
}

}  // namespace

// Packs each mail anew, as copied rows would still point into the blocks of `other`.
MailList::MailList(const MailList& other) {
  mMails.reserve(other.size());
  for (std::size_t index = 0; index < other.size(); ++index) push_back(other.at(index));
}

void MailList::Swap(MailList& other) noexcept {
  std::swap(mMails, other.mMails);
  std::swap(mBlocks, other.mBlocks);
  std::swap(mShared, other.mShared);
  std::swap(mSharedFree, other.mSharedFree);
}

MailList::~MailList() = default;

const MailList::Packed& MailList::Get(std::size_t index) const {
  if (index >= mMails.size()) throw std::out_of_range("no such mail");
  return mMails[index];
}

MailItem MailList::at(std::size_t index) const {
  const Packed& packed = Get(index);
  MailItem mail{.isReaded = packed.isReaded};
  const char* text = packed.texts;
  for (std::size_t field = 0; field < 4; ++field) {
    Texts(mail)[field]->assign(text, packed.sizes[field]);
    // With sizes 3, 10, 5 and 0 the title starts at offset 13.
    text += packed.sizes[field];
  }
  return mail;
}

std::string_view MailList::MailId(std::size_t index) const {
  const Packed& packed = Get(index);
  return {packed.texts, packed.sizes[0]};
}

bool MailList::IsRead(std::size_t index) const { return Get(index).isReaded; }

char* MailList::Reserve(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  // The blocks are not cleared, so that what is not written yet takes no memory.
  if (bytes > kBlockBytes / 4)
    return mBlocks.emplace_back(std::make_unique_for_overwrite<char[]>(bytes)).get();
  // A shared block with too little room left is given up for a new one. That loses less than 16
  // KB, since larger requests have a block of their own.
  if (bytes > mSharedFree) {
    mShared = mBlocks.emplace_back(std::make_unique_for_overwrite<char[]>(kBlockBytes)).get();
    mSharedFree = kBlockBytes;
  }
  char* start = mShared + (kBlockBytes - mSharedFree);
  mSharedFree -= bytes;
  return start;
}

void MailList::push_back(const MailItem& mail) {
  Packed packed{.texts = nullptr, .sizes = {}, .isReaded = mail.isReaded};
  std::size_t bytes = 0;
  for (std::size_t field = 0; field < 4; ++field) {
    const std::string& text = *Texts(mail)[field];
    // The cast below would cut a longer length; throwing here leaves the list unchanged.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
      throw std::length_error("a mail is too long");
    packed.sizes[field] = static_cast<std::uint32_t>(text.size());
    bytes += text.size();
  }
  char* target = Reserve(bytes);
  packed.texts = target;
  for (const std::string* text : Texts(mail)) target = std::copy(text->begin(), text->end(), target);
  mMails.push_back(packed);
}

void MailList::clear() { *this = MailList(); }

void MailList::erase(std::size_t index) {
  // Called only for its range check. The bytes of the mail stay in their block.
  Get(index);
  mMails.erase(mMails.begin() + static_cast<std::ptrdiff_t>(index));
}

void MailList::SetRead(std::size_t index) {
  Get(index);
  mMails[index].isReaded = true;
}

std::optional<std::size_t> MailList::FindLast(std::string_view mailId) const {
  // Testing before the decrement lets the unsigned index stop after 0, and an empty list ends at
  // once.
  for (std::size_t index = mMails.size(); index-- > 0;) {
    if (MailId(index) == mailId) return index;
  }
  return std::nullopt;
}

void VisitContainer(json::Codec& codec, MailList& list) {
  const std::size_t size = codec.BeginList(list.size());
  if (!codec.IsReading()) {
    for (std::size_t index = 0; index < size; ++index) {
      MailItem mail = list.at(index);
      codec.Row(index, mail);
    }
    return;
  }
  list.clear();
  // One row is read at a time into the same record, whose texts keep their room from row to row.
  MailItem row;
  for (std::size_t index = 0; index < size; ++index) {
    // Without this a member missing from a row would keep the value of the mail before.
    for (std::string* text : Texts(row)) text->clear();
    row.isReaded = false;
    if (codec.Row(index, row)) list.push_back(row);
  }
}

}  // namespace quill::ClientProto
