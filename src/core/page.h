#pragma once

// What the source file of a page usually needs: the engine, the core, and the things that every page does.

#include "core/editions.h"
#include "core/global_events.h"
#include "core/money.h"
#include "core/pages/message_box_page.h"
#include "core/sound.h"
#include "core/state_machine.h"
#include "core/strings.h"
#include "core/text/loc_manager.h"
#include "core/ugui_tools.h"
#include "engine/ui.h"

namespace quill {

/// Opens a toast.
void ShowTips(const std::string& content, float closeDelay = 1);
/// Opens a message box, whose closing is up to `callback`.
void ShowMessageBox(enMessageBoxType type, std::string title, std::string content,
                    HandleMessageBoxDelegate callback);
/// Opens a message box that either button closes; after OK, `onOk` follows.
void ShowClosingBox(enMessageBoxType type, std::string title, std::string content,
                    std::function<void()> onOk = {});

/// Makes a tap on `button` play `sound` and then call `handler`, a member function of `owner` or a lambda.
/// It replaces what the owner wired to that button before, so it may be called in `OnShown`.
template <class Owner, class Handler>
void OnClick(const Ref<Button>& button, Owner* owner, Handler handler,
             std::string_view sound = SoundConfig::CLICK) {
  button->onClick.Set(owner, [clip = std::string(sound)] { PlaySound(clip); });
  button->onClick.Add(owner, std::move(handler));
}

/// Makes a tap on `button` play `sound` and close the page that holds it, which was pushed as `path`.
/// A button that lies on no open page pops the oldest page of `path`.
void PopOnClick(const Ref<Button>& button, std::string_view path,
                std::string_view sound = SoundConfig::CLOSE);

/// Closes the very page that `script` lies on, also when others of its path are open.
void ClosePageOf(const Component& script);

}  // namespace quill
