#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "model/game_event_args.h"
#include "platform/log.h"
#include "tables/common/logic_sequence.h"

namespace quill {

/// The sub-commands that a client has met without a route, so that each is logged once.
struct UnroutedGameKinds {
  std::set<std::pair<const void*, int>> met;
};

/// The one road of a game's messages into its table: for each kind that the lobby raises (`Kinds`, a list of
/// model/game_event_args.h), what the table does with it. The compiler checks that a route names a kind of
/// that game and that its step takes the kind's record; `Unrouted` lists the kinds that have no route.
///
///     using Routes = GameRoutes<UIGame4Root, kHoldEmKinds>;
///     static const Routes routes("hold'em", {Routes::Tested<SUBS_SEND_BET>(&UIGame4Root::ProcessSendBet)});
///     routes.Dispatch(*this, message, mLogicSeq);
///
/// A step may be a member function of `Root` or of a base, or anything callable with `(Root&, const
/// Record&)`.
template <class Root, const auto& Kinds>
class GameRoutes {
  using KindList = std::remove_cvref_t<decltype(Kinds)>;
  static constexpr std::size_t kKindCount = std::tuple_size_v<KindList>;

 public:
  using Payload = typename std::tuple_element_t<0, KindList>::Message;
  using Run = std::function<void(Root&, const Payload&, LogicSequence&)>;
  struct Route {
    int subCmd = 0;
    Run run;
  };

  /// The table's sequence test runs first, with the record's own number; `step` runs when the test passes.
  template <int SubCmd, class Step>
  static Route Tested(Step step) {
    using Record = RecordOf<SubCmd>;
    static_assert(Numbered<Record>, "a tested kind carries a sequence number");
    static_assert(std::is_invocable_v<const Step&, Root&, const Record&>, "the step takes the kind's record");
    constexpr auto field = KindOf<SubCmd>().field;
    return {SubCmd, [step](Root& root, const Payload& message, LogicSequence& sequence) {
              const auto& record = message.*field;
              if (record && !sequence.ProcessNeedRevertGame(record->logicSeq))
                std::invoke(step, root, *record);
            }};
  }
  /// `step` runs whatever the record's number.
  template <int SubCmd, class Step>
  static Route Untested(Step step) {
    using Record = RecordOf<SubCmd>;
    static_assert(std::is_invocable_v<const Step&, Root&, const Record&>, "the step takes the kind's record");
    constexpr auto field = KindOf<SubCmd>().field;
    return {SubCmd, [step](Root& root, const Payload& message, LogicSequence&) {
              if (const auto& record = message.*field) std::invoke(step, root, *record);
            }};
  }
  /// Only the number counts: the sequence test runs, and nothing else.
  template <int SubCmd>
  static Route TestedOnly() {
    return Tested<SubCmd>([](Root&, const RecordOf<SubCmd>&) {});
  }
  /// The lobby raises it, and this table has nothing to do with it.
  template <int SubCmd>
  static Route Ignored() {
    static_cast<void>(KindOf<SubCmd>());
    return {SubCmd, [](Root&, const Payload&, LogicSequence&) {}};
  }

  /// `game` names the game in the log. Two routes for one kind are an error.
  GameRoutes(std::string game, std::initializer_list<Route> routes)
      : mGame(std::move(game)), mRoutes(routes) {
    std::set<int> seen;
    for (const Route& route : mRoutes) {
      if (!seen.insert(route.subCmd).second)
        throw std::logic_error(mGame + " routes sub-command " + std::to_string(route.subCmd) + " twice");
    }
  }

  /// Runs the route of `message.iCmd`. A sub-command without one is logged, once in the client's life, and
  /// dropped.
  void Dispatch(Root& root, const Payload& message, LogicSequence& sequence) const {
    if (const Route* route = Find(message.iCmd)) return route->run(root, message, sequence);
    if (Engine::Get().State<UnroutedGameKinds>().met.emplace(this, message.iCmd).second)
      LogWarning("The {} table has no route for sub-command {}; such messages are dropped", mGame,
                 message.iCmd);
  }

  /// The sub-commands of the game's kinds that have no route; empty when every kind is read.
  std::vector<int> Unrouted() const {
    std::vector<int> unrouted;
    std::apply(
        [&](const auto&... kind) { ((Find(kind.subCmd) ? void() : unrouted.push_back(kind.subCmd)), ...); },
        Kinds);
    return unrouted;
  }

 private:
  template <int SubCmd>
  static constexpr std::size_t IndexOf() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
      std::size_t index = kKindCount;
      static_cast<void>(((std::get<I>(Kinds).subCmd == SubCmd ? (index = I, true) : false) || ...));
      return index;
    }
    (std::make_index_sequence<kKindCount>{});
  }
  template <int SubCmd>
  static constexpr const auto& KindOf() {
    constexpr std::size_t index = IndexOf<SubCmd>();
    static_assert(index < kKindCount, "the lobby raises no such kind for this game");
    return std::get<(index < kKindCount ? index : 0)>(Kinds);
  }
  template <int SubCmd>
  using RecordOf = typename std::remove_cvref_t<decltype(KindOf<SubCmd>())>::Body;

  const Route* Find(int subCmd) const {
    for (const Route& route : mRoutes) {
      if (route.subCmd == subCmd) return &route;
    }
    return nullptr;
  }

  std::string mGame;
  std::vector<Route> mRoutes;
};

}  // namespace quill
