#pragma once

// The answers to the two history requests as the client reads them: each past game comes as the JSON text of
// a string, and is read with the message, off the frame, so that a page only shows what is ready.

#include <optional>
#include <string>

#include "net/protocol/client_envelope.h"
#include "net/protocol/json.h"
#include "net/protocol/newest_items.h"
#include "net/protocol/poker7_proto.h"
#include "net/protocol/texaspoker_proto.h"

namespace quill::ClientProto {

/// A record that comes as the JSON text of a string.
template <class T>
struct InText {
  std::optional<T> record;  ///< none when the text is no such record
  std::string error;        ///< why, then
};

template <class T>
void VisitContainer(json::Codec& codec, InText<T>& value) {
  std::string text;
  if (!codec.IsReading()) {
    if (value.record) text = ToJson(*value.record);
    return codec.Scalar(text);
  }
  codec.Scalar(text);
  value.record = FromJson<T>(text, &value.error);
}

/// The games of one answer, oldest first; a page lists 50 at most.
template <class Game>
struct GameHistoryAnswer_body {
  NewestItems<InText<Game>, 50> hisList;
  QUILL_FIELDS(hisList)
};
/// At a hold'em or domino table.
using SC_CMD_QUERY_GAMEHISTORY_HANDS =
    Message<CMD_QUERY_GAMEHISTORY, GameHistoryAnswer_body<TexaspokerProto::GameHistory>>;
/// At a machine.
using SC_CMD_QUERY_GAMEHISTORY_GAMES =
    Message<CMD_QUERY_GAMEHISTORY_POKER7, GameHistoryAnswer_body<Poker7Proto::GameHistory>>;

}  // namespace quill::ClientProto
