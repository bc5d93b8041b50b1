#pragma once

#include <string>

#include "core/singleton.h"

namespace quill {

/// Starts every manager, and then drives the state machine and the connection, first in every frame. The
/// layers below reach what it holds through `BootSeam`.
class Boot : public QuillMonoSingleton<Boot> {
 public:
  static Boot* GetInstall() { return GetInstanceWithoutCreate(); }
  /// The application identifier as a push topic.
  static std::string GetIdStr();

  /// Asks every endpoint for the game server's address at once; the first valid answer is connected to.
  void GetIPAndPort();
  static void Connect(const std::string& ip, int port);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;

  void FillSeam();
  void JoinPushService();
  Sequence SendGet(std::string url);
  void JudgeCanvasSCaler() const;
  static void HandleNetworkConnectedEvent(bool success);
  static void HandleNetworkClosedEvent(const std::string& error);
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const PushMessage& message);

  bool needChangeCanvasScaler = false;
};

}  // namespace quill
