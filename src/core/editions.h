#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quill {

/// What sets one edition of the client apart from another. The application identifier decides it, and for
/// the store the login reply.
class Editions {
 public:
  static constexpr std::array<std::string_view, 2> NORMAL_APP_ID{"org.example.quill", "org.example.parlor"};
  static constexpr std::string_view NORMAL_APP_LIVE_ID = "org.example.live";
  /// The editions with music of their own, two identifiers to a row.
  static constexpr std::array<std::string_view, 10> packageName{
      "org.example.amber,org.example.amber.lite", "org.example.beryl,org.example.beryl.lite",
      "org.example.coral,org.example.coral.lite", "org.example.garnet,org.example.garnet.lite",
      "org.example.ivory,org.example.ivory.lite", "org.example.jade,org.example.jade.lite",
      "org.example.onyx,org.example.onyx.lite",   "org.example.pearl,org.example.pearl.lite",
      "org.example.ruby,org.example.ruby.lite",   "org.example.topaz,org.example.topaz.lite"};
  /// Skin 11, then skin 12.
  static constexpr std::array<std::string_view, 2> packageNameNew{"org.example.skin11", "org.example.skin12"};

  struct Flags {
    bool IsSkin11 = false;
    bool IsSkin12 = false;  ///< the portrait skin
    bool IsShowStore = false;
    bool IsBankRequireRule = true;
    // Clip names; empty without one.
    std::string BGMLobbyClip;
    std::string BGMGameClip;
  };
  static Flags& GetFlags();
  /// Sets the skins from the identifier, and asks for the bank rules.
  static void Init();

  static bool IsSkin11() { return GetFlags().IsSkin11; }
  static bool IsSkin12() { return GetFlags().IsSkin12; }
  static bool IsShowStore() { return GetFlags().IsShowStore; }
  static bool IsBankRequireRule() { return GetFlags().IsBankRequireRule; }

  /// As the platform reports it.
  static const std::string& AppId();
  /// As the server and the push service are told it: the desktop player is the first normal edition.
  static std::string ReportedAppId();
  static bool IsSkin11JudgmentMethod();
  static bool IsSkin12JudgmentMethod();
  static bool IsLive();
  /// The live edition, and not on the desktop player.
  static bool IsLiveOnDevice();
  /// Whether the edition brings its own music.
  static bool IsNameInPackageName();
  static std::string GetProductIdsPrefixByPackageId();
};

}  // namespace quill
