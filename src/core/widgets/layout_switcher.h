#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace quill {

/// What the layout switcher needs of the machine list. The list's script derives from it too.
class SwitchedRoomList {
 public:
  virtual ~SwitchedRoomList() = default;
  /// Only the landscape copy asks the server.
  virtual void OpenRoomPage(const std::string& gameId, bool isSendMsg) = 0;
  virtual float GetCurPercentage() const = 0;
  virtual void SetCurScrollPosition(float percentage) = 0;
  virtual void DeleteEvent() = 0;
};

/// Shows the landscape or the portrait variant of a page, as the phone is held. On the desktop the window's
/// shape decides, and the keys Q (portrait) and W (landscape) turn it.
///
/// A template binds the inputs that are kept in step, pair by pair in the same order, to `m_SyncH` and
/// `m_SyncV`, and sets `m_enScreenOrientation` to None, LetRight or AutoRotation.
class UIWhirlScp : public Component {
 public:
  enum class enForwardType { Horizontal, Vertical };
  enum class enScreenOrientation { None, LetRight, AutoRotation };

  void ChangeForward(enForwardType type, bool isMustChange);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnHidden() override;

  void KeepInStep(const Ref<Node>& from, const Ref<Node>& to);
  void FollowKeys();
  void FollowDevice(bool isMustChange);
  void ShowVariant(enForwardType type);
  bool IsMachineList() const;

  Ref<Node> m_HorizontalGo;
  Ref<Node> m_VerticalGo;  ///< may be the same node, which portrait then shrinks
  std::vector<Ref<Node>> m_SyncH;
  std::vector<Ref<Node>> m_SyncV;
  float m_ScalXH = 0.7f;
  float m_ScalYH = 0.7f;
  enScreenOrientation m_enScreenOrientation = enScreenOrientation::None;
  enForwardType m_ENCurForward = enForwardType::Horizontal;
  bool m_bIsCanWhril = true;
};

}  // namespace quill
