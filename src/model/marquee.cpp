/*
 * Turns one piece of marquee news into a display line that starts with the game id.
 * BuildMarqueeLine sorts the news by tmpId: the two win kinds fill a translated pattern from the
 * parameter list, and negative ids pass on a free text. The parameters are positional, so their
 * count is checked before an entry is read, and news that is too short gives no line.
 */
#include "model/marquee.h"

#include "core/strings.h"
#include "core/text/loc_manager.h"
#include "net/protocol/domino_proto.h"
#include "platform/log.h"

namespace quill {
namespace {

using News = ClientProto::SC_CMD_MARQUEE_MSG_body;

constexpr int kBigWin = 208;
constexpr int kJackpot = 209;
/// Free texts of this kind start with a two-digit code.
constexpr std::string_view kCodedTextId = "7";

/// The places in the parameter list of a win.
enum WinParameter : std::size_t { kName, kRoom, kMoney, kHandType, kMachineHandName };

// The two pair wins have texts of their own and are picked out first. The other types are mapped
// by their distance from CT_SINGLE, so the KEY_GAME4_CARDTYPE entries must keep the same order as
// the hand types: CT_SINGLE itself gives the high card text.
std::optional<TextId> TexasHandName(int type) {
  using namespace TexaspokerProto;
  if (type == CT_1DOUBLE_WIN) return enLanguage::KEY_GAME4_CARDTYPE_1PAIR;
  if (type == CT_2DOUBLE_WIN) return enLanguage::KEY_GAME4_CARDTYPE_2PAIR;
  if (type < CT_SINGLE || type > CT_5STRAIGHT_FLUSH_RROYAL) return std::nullopt;
  return static_cast<enLanguage>(static_cast<int>(enLanguage::KEY_GAME4_CARDTYPE_HIGHCARD) + type -
                                 CT_SINGLE);
}

std::optional<TextId> DominoHandName(int type) {
  constexpr std::pair<int, enLanguage_Domino> kNames[] = {
      {DominoProto::CT_BIG_CARDS, enLanguage_Domino::KEY_GAME5_WIN_TYPE_BIG_SERIES},
      {DominoProto::CT_SMALL_CARDS, enLanguage_Domino::KEY_GAME5_WIN_TYPE_SMALL_SERIES},
      {DominoProto::CT_TWIN_CARDS, enLanguage_Domino::KEY_GAME5_WIN_TYPE_TWIN_SERIES},
      {DominoProto::CT_SIX_DEVIL, enLanguage_Domino::KEY_GAME5_WIN_TYPE_SIX_GOD}};
  for (const auto& [hand, name] : kNames) {
    if (type == hand || type == static_cast<int>(name)) return name;  // the server may send the text's own id
  }
  return std::nullopt;
}

/// Empty when the news names no hand that has a name.
std::string HandName(const News& news) {
  const std::vector<std::string>& parameters = news.szParamList;
  if (news.gameid == kSevenPokerGameId) {
    // The machine's hand name is the fifth entry, so the list needs at least five, and only a
    // jackpot carries it. A big win at the machine gets an empty name.
    return news.tmpId == kJackpot && parameters.size() > kMachineHandName ? parameters[kMachineHandName] : "";
  }
  // A missing fourth entry and one that is no number both end as no type, which gives an empty
  // name without a log entry. Only a number that matches no hand is logged.
  const std::optional<int> type =
      parameters.size() > kHandType ? ParseInt(parameters[kHandType]) : std::nullopt;
  if (!type || (news.gameid != kTexasGameId && news.gameid != kDominoGameId)) return {};
  const std::optional<TextId> name =
      news.gameid == kTexasGameId ? TexasHandName(*type) : DominoHandName(*type);
  if (name) return LocManager::GetInstance().GetText(*name);
  LogError("Wrong!!! no cardType:{}", *type);
  return {};
}

std::optional<std::string> WinText(const News& news) {
  const std::vector<std::string>& parameters = news.szParamList;
  // Name, room and money are required, so fewer than three entries make no line. A missing hand
  // does not stop the line: its placeholder is filled with an empty text.
  if (parameters.size() <= kMoney) return std::nullopt;
  TextId pattern = enLanguage::KEY_MARQUEE_MSG_JACKPOT;
  if (news.tmpId == kBigWin) {
    pattern = enLanguage::KEY_MARQUEE_MSG_WINBIG;
    LogError("gameMessage.body.szParamList.Length{}", parameters.size());
    if (news.gameid == kTexasGameId && parameters.size() > kHandType) {
      LogError("gameMessage.body.szParamList3{}", parameters[kHandType]);
    }
  } else if (news.gameid == kSevenPokerGameId) {
    pattern = enLanguage_7Poker::KEY_MARQUEE_MSG_JACKPOT;
  }
  // The machine's hand name comes as the server wrote it; the other tables' are our own texts.
  const std::string hand = HandName(news);
  const Placeholder handName = news.gameid == kSevenPokerGameId ? Placeholder{"{CARDTYPE}", Outside{hand}}
                                                                : Placeholder{"{CARDTYPE}", Own{hand}};
  return LocManager::GetInstance().GetText(pattern, {{"{NAME}", Outside{parameters[kName]}},
                                                     {"{ROOMID}", Outside{parameters[kRoom]}},
                                                     {"{MONEY}", Outside{parameters[kMoney]}},
                                                     handName});
}

std::optional<std::string> FreeText(const News& news) {
  const std::vector<std::string>& parameters = news.szParamList;
  if (parameters.empty()) return std::nullopt;
  if (news.gameid != kCodedTextId || parameters.size() < 2) return parameters[0];
  const std::string& code = parameters[1];
  // The second entry is the code. {"Hi", "24"} gives "24" and then the isolated "Hi", and "0" is
  // widened to "00" to keep two digits. With a code not listed here the text goes out without one.
  if (code == "0") return "00" + Isolate(parameters[0]);
  return code == "24" || code == "36" || code == "50" ? code + Isolate(parameters[0]) : parameters[0];
}

}  // namespace

std::optional<std::string> BuildMarqueeLine(const News& news) {
  const bool isWin = news.tmpId == kBigWin || news.tmpId == kJackpot;
  // Zero and above is reserved for known templates, so an id such as 5 makes no line, while -1
  // goes on as free text.
  if (!isWin && news.tmpId >= 0) return std::nullopt;
  const std::optional<std::string> text = isWin ? WinText(news) : FreeText(news);
  if (!text) return std::nullopt;
  // The prefix is never empty: news without a game id gets "0", so the free text "Hi" becomes
  // "0Hi".
  return (news.gameid.empty() ? "0" : news.gameid) + *text;
}

}  // namespace quill
