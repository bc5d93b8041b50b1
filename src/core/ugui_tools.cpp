/*
 * Keeps the open pages as a stack in the engine's state and draws a new one above the last. Push
 * makes a page under DyUIRoot, orders its canvases above the top page and appends it; the closing
 * methods find a page by name, by a node inside it or by its place at the top, and all end in
 * PopPage. Pages can also be destroyed from elsewhere, so lookups test IsAlive first.
 */
#include "core/ugui_tools.h"

#include <algorithm>

#include "core/editions.h"
#include "core/seams.h"
#include "engine/canvas.h"
#include "engine/templates.h"
#include "net/protocol/client_envelope.h"
#include "net/protocol/json.h"
#include "platform/log.h"

namespace quill {
namespace {

constexpr int kBaseOrder = 100;
constexpr int kPageStep = 2;
/// A page with two layouts has a canvas for each; those after them lie one step higher.
constexpr std::size_t kLayoutCanvases = 2;
constexpr std::string_view kStorePage = "Prefabs/Special/StorePage";

struct PageStack {
  /// Bottom first. A page that went with its scene stays as a dead entry.
  std::vector<Ref<Node>> mUIStack;
};

std::vector<Ref<Node>>& Stack() { return Engine::Get().State<PageStack>().mUIStack; }

bool IsAlive(const Ref<Node>& page) { return page && !page->IsDestroyed(); }

std::vector<Ref<Node>>::iterator FindPage(std::string_view path) {
  return std::ranges::find_if(
      Stack(), [path](const Ref<Node>& page) { return IsAlive(page) && page->Name() == path; });
}

// Chosen afresh at each call, so after a change of the skin flag the path no longer names a page
// that was pushed before it.
std::string_view BySkin(std::string_view portrait, std::string_view landscape) {
  return Editions::IsSkin12() ? portrait : landscape;
}

// Without a live top page, or a canvas in it, this is kBaseOrder, so the first page gets 100 + 2 =
// 102.
int TopOrder() {
  const Ref<Node> top = UGUITools::GetTopStackPage();
  const Ref<Canvas> canvas = top ? top->GetComponentInChildren<Canvas>() : nullptr;
  return canvas ? canvas->SortingOrder() : kBaseOrder;
}

// Over a page at 102 the two layouts get 104 and later canvases 105; the next page then starts at
// 106, clear of both. The root's canvas is set last, so it ends at 104 whatever the loop gave it.
void SortAbove(Node& page, int baseOrder) {
  const int order = baseOrder + kPageStep;
  if (Editions::IsSkin12() || Editions::IsBankRequireRule()) {
    const std::vector<Ref<Canvas>> canvases = page.GetComponentsInChildren<Canvas>();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
      canvases[i]->SetSortingOrder(i < kLayoutCanvases ? order : order + 1);
    }
  }
  // Without a canvas at its root, a page, or a part that it shows later, would lie under the older pages.
  const Ref<Canvas> own = page.GetComponent<Canvas>();
  (own ? own : page.AddComponent<Canvas>())->SetSortingOrder(order);
}

}  // namespace

std::string_view UGUITools::S_MESSAGEBOX() {
  return BySkin("Prefabs/Special/MessageBoxPageVertical", "Prefabs/UI/MessageBoxPage");
}
std::string_view UGUITools::S_PRPFILEPAGE() {
  return BySkin("Prefabs/Special/ProfilePageVertical", "Prefabs/UI/ProfilePage");
}
std::string_view UGUITools::S_TIPSPAGE() {
  return BySkin("Prefabs/Special/TipsPageVertical", "Prefabs/UI/TipsPage");
}
std::string_view UGUITools::S_SETTINGPAGE() {
  return BySkin("Prefabs/Special/SettingPageVertical", "Prefabs/UI/SettingPage");
}
std::string_view UGUITools::S_MAILPAGE() {
  return BySkin("Prefabs/Special/MailPageVertical", "Prefabs/UI/MailPage");
}
std::string_view UGUITools::S_SENDMAILPAGE() {
  return BySkin("Prefabs/Special/SendMailPageVertical", "Prefabs/UI/SendMailPage");
}
std::string_view UGUITools::S_BANKPAGE_ORVANE() { return BySkin(kStorePage, "Prefabs/UI/BankPage_orvane"); }
std::string_view UGUITools::S_BANKRECORDPAGE() {
  return BySkin("Prefabs/Special/BankRecordPageVertical", "Prefabs/UI/BankRecordPage");
}
std::string_view UGUITools::S_BANKPAGE() {
  if (Editions::IsShowStore()) return kStorePage;
  return Editions::IsBankRequireRule() ? "Prefabs/Special/BankPageVertical" : "Prefabs/UI/BankPage";
}

Ref<Node> UGUITools::Push(std::string_view path) {
  LogError("loadStart:{}{:.7g}", path, Time::Real());
  const Ref<Node> uiRoot = Engine::Get().Find("DyUIRoot");
  const Ref<Node> page = Instantiate(path, uiRoot, uiRoot ? path : std::string_view());
  if (!page) {
    LogError("{} not found !!!!", path);
    return nullptr;
  }
  // Without the root the caller still gets the page, but it is neither ordered nor on the stack,
  // so Pop and IsExist do not find it.
  if (!uiRoot) {
    LogError("UIRoot not found !!!!");
    return page;
  }
  page->SetLocalPosition({});
  page->SetScale(1);
  page->SetActive(true);
  // TopOrder must be read before the page goes on the stack, or it would measure the new page
  // against itself.
  SortAbove(*page, TopOrder());

  // Dead entries with nothing alive under them can never matter again.
  std::vector<Ref<Node>>& stack = Stack();
  // Stops at the first live entry: of dead, live, dead only the first goes, and a stack of dead
  // entries alone is emptied.
  stack.erase(stack.begin(), std::ranges::find_if(stack, IsAlive));
  stack.push_back(page);
  return page;
}

void UGUITools::Pop(std::string_view path) {
  LogError("Pop:{}", path);
  const auto found = FindPage(path);
  if (found != Stack().end()) PopPage(*found);
}

// Takes a handle of its own, because Pop passes an element of the stack itself, which the erase
// would overwrite or remove before Destroy is reached. The page must not be empty.
void UGUITools::PopPage(Ref<Node> page) {
  // Off the stack first: a page may pop others as it is hidden.
  std::erase(Stack(), page);
  page->Destroy();
}

// Climbs from the node itself, so the page may be passed as well as a part of it; the innermost
// stacked page is the one closed.
bool UGUITools::PopPageOf(const Ref<Node>& inside) {
  for (Ref<Node> node = inside; node; node = node->Parent()) {
    if (IsAlive(node) && std::ranges::find(Stack(), node) != Stack().end()) {
      PopPage(node);
      return true;
    }
  }
  return false;
}

void UGUITools::PopIfTop(std::string_view path) {
  if (GetTopStackName() == path) PopPage(GetTopStackPage());
}

bool UGUITools::IsExist(std::string_view path) { return FindPage(path) != Stack().end(); }

std::string UGUITools::GetTopStackName() {
  const Ref<Node> top = GetTopStackPage();
  return top ? top->Name() : std::string();
}

// Looks at the last entry only; a dead one gives nothing even when live pages lie under it.
Ref<Node> UGUITools::GetTopStackPage() {
  return !Stack().empty() && IsAlive(Stack().back()) ? Stack().back() : nullptr;
}

std::vector<Ref<Node>> UGUITools::GetPages() {
  std::vector<Ref<Node>> pages;
  std::ranges::copy_if(Stack(), std::back_inserter(pages), IsAlive);
  return pages;
}

Sprite UGUITools::GetHeadSprite(int headId) {
  return headId >= 0 && headId < GetHeadCount() ? BootSeam::Get().headSprites[headId] : Sprite();
}

int UGUITools::GetHeadCount() { return static_cast<int>(BootSeam::Get().headSprites.size()); }

void UGUITools::SendGameMessageReq(int id, std::string_view gameId, int subId, std::string message) {
  const ClientProto::CS_CMD_GAME_MESSAGE request{
      .cmd = id, .gameid = std::string(gameId), .subcmd = subId, .body = {std::move(message)}};
  BootSeam::Get().sendGameMessage(ToJson(request));
}

}  // namespace quill
