#pragma once

#include "engine/scene/component.h"

namespace engine {

// Makes a part of the UI deaf to the pointer without hiding it. While the
// shield is enabled, a press that hits anything on its object or below it is
// swallowed (nothing under the part gets it either), and a press taken there
// before the shield went up is released without a click.
//
//   popupRoot.AddComponent<PointerShield>();   // while the popup animates out
//
// A panel on its way off the screen stays visible for its animation; its
// buttons must not act a second time in the meantime, and what it uncovers
// must not get the touches meant for it.
class PointerShield final : public Component {};

}  // namespace engine
