/*
 * Shows one of two layouts of a page, or rescales a single one, to suit how the device is held.
 * Keys and the device's position both lead to ChangeForward, which drops repeats and, while
 * switching is allowed, passes on to ShowVariant. OnUpdate settles that permission before it asks
 * the keys and the device. Under skin 12 OnCreated can set the orientations open to the screen,
 * and OnStart links paired controls and opens the room lists of both variants.
 */
#include "core/widgets/layout_switcher.h"

#include <cmath>

#include "core/editions.h"
#include "engine/ui.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "platform/window.h"

namespace quill {
namespace {

constexpr std::string_view kPortraitMachineList = "SevenPokerRoomPage_V";
constexpr char kMachineGameId[] = "6";
/// The share of gravity along an edge from which the phone counts as held that way.
constexpr float kUpright = 0.8f;

SwitchedRoomList* RoomListOf(const Ref<Node>& variant) {
  if (!variant) return nullptr;
  for (const auto& component : variant->Components()) {
    if (auto* list = dynamic_cast<SwitchedRoomList*>(component.get())) return list;
  }
  return nullptr;
}

}  // namespace

QUILL_SCRIPT(UIWhirlScp)

void UIWhirlScp::Bind(Binder& binder) {
  QUILL_BIND(binder, m_HorizontalGo, m_VerticalGo, m_SyncH, m_SyncV, m_ScalXH, m_ScalYH);
  binder.Choice("m_enScreenOrientation", m_enScreenOrientation,
                {{"None", enScreenOrientation::None},
                 {"LetRight", enScreenOrientation::LetRight},
                 {"AutoRotation", enScreenOrientation::AutoRotation}});
}

void UIWhirlScp::OnCreated() {
  if (!Editions::IsSkin12() || m_enScreenOrientation == enScreenOrientation::None) return;
  Screen::Allow(m_enScreenOrientation == enScreenOrientation::LetRight ? Screen::Orientations::Landscape
                                                                       : Screen::Orientations::Any);
}

// Forced, because the direction may be unchanged since the variants were last set.
void UIWhirlScp::OnShown() { FollowDevice(true); }

void UIWhirlScp::OnStart() {
  if (!Editions::IsSkin12()) return;
  // Pairs go by position; what the longer list has beyond the shorter is ignored.
  for (std::size_t i = 0; i < std::min(m_SyncH.size(), m_SyncV.size()); ++i) {
    if (!m_SyncH[i] || !m_SyncV[i]) continue;
    KeepInStep(m_SyncH[i], m_SyncV[i]);
    KeepInStep(m_SyncV[i], m_SyncH[i]);
  }
  if (SwitchedRoomList* list = RoomListOf(m_HorizontalGo)) list->OpenRoomPage(kMachineGameId, true);
  if (SwitchedRoomList* list = RoomListOf(m_VerticalGo)) list->OpenRoomPage(kMachineGameId, false);
}

/// The echo ends by itself, because setting an equal value raises nothing.
void UIWhirlScp::KeepInStep(const Ref<Node>& from, const Ref<Node>& to) {
  const Ref<InputField> fromField = from->GetComponent<InputField>();
  const Ref<InputField> toField = to->GetComponent<InputField>();
  // Both nodes must carry the same kind of control; a field paired with a toggle stays unlinked.
  if (fromField && toField) return fromField->onValueChanged.Add(toField.Get(), &InputField::SetText);
  const Ref<Toggle> fromToggle = from->GetComponent<Toggle>();
  const Ref<Toggle> toToggle = to->GetComponent<Toggle>();
  if (fromToggle && toToggle) fromToggle->onValueChanged.Add(toToggle.Get(), &Toggle::SetOn);
}

void UIWhirlScp::OnUpdate() {
  const bool isAnyShown = m_HorizontalGo->IsActive() || m_VerticalGo->IsActive();
  // An ordinary page may switch only while a variant is shown. The machine list keeps the
  // permission once it has it, even with both variants hidden.
  if (isAnyShown || !IsMachineList()) m_bIsCanWhril = isAnyShown;
  FollowKeys();
  FollowDevice(false);
}

void UIWhirlScp::FollowKeys() {
  const bool wantsPortrait = Controls::WasPressed(Key{'q'});
  // When both keys go down at once, q wins.
  if (!wantsPortrait && !Controls::WasPressed(Key{'w'})) return;
  // Where the screen's shape decides, it would undo the key at once; so the key turns the screen.
  if (Screen::Allowed() == Screen::Orientations::Any && Screen::IsPortrait() != wantsPortrait) {
    Screen::Turn();
  } else {
    ChangeForward(wantsPortrait ? enForwardType::Vertical : enForwardType::Horizontal, false);
  }
}

// A screen that may stand upright is judged by its shape. One held to landscape keeps its shape,
// so gravity decides: 0.8 or more along y means landscape, along x portrait. With less on both, as
// at 0.6 each or lying flat, the layout stays as it is, even when a change is forced.
void UIWhirlScp::FollowDevice(bool isMustChange) {
  if (Screen::Allowed() != Screen::Orientations::Landscape) {
    return ChangeForward(Screen::IsPortrait() ? enForwardType::Vertical : enForwardType::Horizontal,
                         isMustChange);
  }
  const Vec3 gravity = GetPlatform().device.acceleration;
  if (std::abs(gravity.y) >= kUpright) {
    ChangeForward(enForwardType::Horizontal, isMustChange);
  } else if (std::abs(gravity.x) >= kUpright) {
    ChangeForward(enForwardType::Vertical, isMustChange);
  }
}

void UIWhirlScp::ChangeForward(enForwardType type, bool isMustChange) {
  if (type == m_ENCurForward && !isMustChange) return;
  // Noted even while switching is barred, so the same direction later counts as a repeat unless
  // the call is forced.
  m_ENCurForward = type;
  if (!m_bIsCanWhril) return;
  if (isMustChange) LogInfo("<color=#00ff00> must change now </color>");
  ShowVariant(type);
}

void UIWhirlScp::ShowVariant(enForwardType type) {
  const bool isPortrait = type == enForwardType::Vertical;
  // With one node for both layouts, the two SetActive calls below would leave it hidden in
  // landscape, so it is scaled instead.
  if (m_HorizontalGo == m_VerticalGo) {
    m_VerticalGo->SetRotation({});
    m_VerticalGo->SetScale(isPortrait ? Vec2{m_ScalXH, m_ScalYH} : Vec2{1, 1});
  } else {
    m_HorizontalGo->SetActive(!isPortrait);
    m_VerticalGo->SetActive(isPortrait);
  }
  SwitchedRoomList* shown = RoomListOf(isPortrait ? m_VerticalGo : m_HorizontalGo);
  const SwitchedRoomList* other = RoomListOf(isPortrait ? m_HorizontalGo : m_VerticalGo);
  // Hands over the scroll position, so that the list appears where the other one stood.
  if (shown && other) shown->SetCurScrollPosition(other->GetCurPercentage());
}

bool UIWhirlScp::IsMachineList() const { return m_VerticalGo->Name() == kPortraitMachineList; }

void UIWhirlScp::OnHidden() {
  // The log line below reads the vertical variant's name, so this test has to come first.
  if (!m_HorizontalGo || !m_VerticalGo) return;
  LogError("Layout switcher hidden: {}", m_VerticalGo->Name());
  SwitchedRoomList* landscape = RoomListOf(m_HorizontalGo);
  SwitchedRoomList* portrait = RoomListOf(m_VerticalGo);
  if (!IsMachineList() || !landscape || !portrait) return;
  landscape->DeleteEvent();
  portrait->DeleteEvent();
}

}  // namespace quill
