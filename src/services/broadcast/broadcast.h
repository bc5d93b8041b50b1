#pragma once

#include <string>
#include <vector>

#include "engine/text.h"

namespace quill {

/// The news ticker: takes the lines of `LobbyManager::msgQueue` that are meant for its scene, and scrolls
/// each three times.
class RollingBroadcast : public Component {
 public:
  /// Starts the next line unless one is scrolling. A line for another scene is dropped.
  bool CheckPlay();
  void Play(const std::string& content);

  void Bind(Binder& binder) override;

 protected:
  struct Band {
    Ref<Node> root;
    Ref<Text> label;
  };

 private:
  /// The last band's text sets the time that all of them take.
  virtual std::vector<Band> Bands() const = 0;

  void OnStart() override;
  void OnUpdate() override;
  void EndLine();
  static void FitUnits(const Band& band);
  static float WayOf(const Text& label);

  /// "-1" stands for the scene's name.
  std::string mCurGameId = "-1";
  bool bPlaying = false;
};

/// The ticker with one band; its template is "Shared/Broadcast".
class UIBroadcast final : public RollingBroadcast {
 public:
  void Bind(Binder& binder) override;

 private:
  std::vector<Band> Bands() const override { return {{showRoot, mValueText}}; }

  Ref<Node> showRoot;
  Ref<Text> mValueText;
};

/// The ticker of a screen that turns, with a "Shared/BroadcastBand" in each of its two layouts.
class UIBroadcastForVertical final : public RollingBroadcast {
 public:
  void Bind(Binder& binder) override;

 private:
  std::vector<Band> Bands() const override {
    return {{m_ShowRootH, m_ValueTextH}, {m_ShowRootV, m_ValueTextV}};
  }

  Ref<Node> m_ShowRootH;
  Ref<Node> m_ShowRootV;
  Ref<Text> m_ValueTextH;
  Ref<Text> m_ValueTextV;
};

}  // namespace quill
