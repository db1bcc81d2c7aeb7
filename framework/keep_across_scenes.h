#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script_component.h"

// Marks the object it sits on (its root) as surviving scene loads.
class KeepAcrossScenes : public engine::ScriptComponent {
 protected:
  void OnCreated() override { sceneObject().KeepAcrossScenes(); }
};
