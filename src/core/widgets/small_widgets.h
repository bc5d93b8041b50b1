#pragma once

#include "engine/node.h"

namespace quill {

/// Turns its node anticlockwise by one degree a frame.
class UIRotate : public Component {
 public:
  enum class Space { World, Self };

  void Bind(Binder& binder) override;

  Space rotateSpace = Space::Self;

 private:
  void OnUpdate() override;
};

/// Stretches its node's height by the whole number of times that the screen's width goes into its height.
class UISpriteAutoLength : public Component {
 private:
  void OnUpdate() override;
};

/// The lens of a scene. Pages are flat, so they look the same through any.
class Camera : public Component {
 public:
  static constexpr float kDefaultFieldOfView = 60;
  float fieldOfView = kDefaultFieldOfView;  ///< vertical, in degrees
};

/// Gives a camera the field of view that shows the same width on any screen.
class UICameraScale : public Component {
 public:
  void Bind(Binder& binder) override;

 private:
  void OnStart() override;

  Ref<Camera> mCamera;
  float fW = 16;
  float fH = 9;
};

/// Keeps everything below its node, particles included, inside the node's rectangle.
class MyMask : public Component {
 private:
  void OnBound() override { GetNode()->SetClips(true); }
  void OnStart() override;
};

}  // namespace quill
