#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/ui/pointer_shield.h"

namespace engine {
class Runtime;
}

namespace ZKSDK::UI {

// What every popup is, whatever its class (PopupUI<T> is the one to derive
// from): something that closes, and that answers the back key. Screens that
// cannot know a popup's class reach it through this:
//
//   if (PopupBase* top = TopmostOpenPopup(runtime)) top->OnBackKey();
class PopupBase : public engine::ScriptComponent {
 public:
  virtual void Close() = 0;
  // The back key (a phone's back button; Escape on the desktop) while this is
  // the topmost open popup: what its close button does. A popup the player
  // must answer with a choice (the level's loadout, a level's end) overrides
  // this to do nothing.
  virtual void OnBackKey() { Close(); }

  // A hide has started and not yet finished. Meanwhile the popup is deaf to
  // the pointer (a PointerShield on its root): it is still on the screen, but
  // its buttons must not act a second time and what it covers gets nothing.
  bool closing() const { return _closing; }

 protected:
  void SetClosing(bool closing);

 private:
  bool _closing = false;
  engine::Ref<engine::PointerShield> _shield;
};

// The popup on top of the screen's popup container (the object named
// kPopupContainer) that is open and not on its way out, or nullptr. Popups
// open as the container's children, each over the ones before it.
PopupBase* TopmostOpenPopup(engine::Runtime& runtime);

}  // namespace ZKSDK::UI
