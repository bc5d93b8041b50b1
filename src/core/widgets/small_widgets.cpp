/*
 * Holds small scripts that work independently of each other. Two adjust their node's angle or
 * scale on every update, while the others act once at the start, on a camera's field of view or to
 * log a node's bounds and particles.
 */
#include "core/widgets/small_widgets.h"

#include <cmath>

#include "engine/animation/particles.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "platform/log.h"

namespace quill {

QUILL_SCRIPT(UIRotate)
QUILL_SCRIPT(UISpriteAutoLength)
QUILL_SCRIPT(Camera)
QUILL_SCRIPT(UICameraScale)
QUILL_SCRIPT(MyMask)

void UIRotate::Bind(Binder& binder) {
  binder.Choice("rotateSpace", rotateSpace, {{"World", Space::World}, {"Self", Space::Self}});
}

void UIRotate::OnUpdate() {
  Node& node = *GetNode();
  if (rotateSpace == Space::World) {
    node.SetWorldAngle(node.WorldAngle() + 1);
  } else {
    // Wraps the angle, so 359.5 is followed by 0.5.
    node.SetAngle(std::fmod(node.Angle() + 1, 360.0f));
  }
}

void UISpriteAutoLength::OnUpdate() {
  const Vec2 screen = Screen::Size();
  if (screen.x <= 0) return;
  const float x = GetNode()->Scale().x;
  GetNode()->SetScale({x, x * std::floor(screen.y / screen.x)});
}

void UICameraScale::Bind(Binder& binder) { QUILL_BIND(binder, mCamera, fW, fH); }

void UICameraScale::OnStart() {
  const Vec2 screen = Screen::Size();
  // With the default 16 to 9, a 1920x1080 screen gives 60 degrees and a 1920x1440 one gives 80.
  mCamera->fieldOfView = std::trunc(screen.y / screen.x * Camera::kDefaultFieldOfView / (fH / fW));
}

void MyMask::OnStart() {
  const Rect world = GetNode()->LocalToWorld().Bounds(GetNode()->LocalRect());
  LogError("minMax:{}:{}:{}:{}", world.min.x, world.min.y, world.max.x, world.max.y);
  for (const Ref<Particles>& particles : GetNode()->GetComponentsInChildren<Particles>()) {
    LogError("paraGame:{}", particles->GetNode()->Name());
  }
}

}  // namespace quill
