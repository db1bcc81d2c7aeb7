#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/script_component.h"
#include "engine/tween/tween.h"

// Makes a struck character read at a glance: its shapes blink to
// `flashMaterial` twice, `flashSeconds` of game time each with `gapSeconds`
// between (one blink of a tenth of a second is lost on a small screen), and,
// when `cameraView` is set (the player), the camera shakes briefly. Its
// health bar calls Flash on every damage.
// In the calmer mode of the settings (read at each hit) the shapes take
// `calmerMaterial`, a soft tint, instead and the camera stays still.
class HitFlash : public engine::ScriptComponent {
 public:
  // The character's shapes (body, head, eyes, slingshot...).
  std::vector<engine::Ref<engine::MeshRenderer>> shapes;
  const engine::Material* flashMaterial = nullptr;
  const engine::Material* calmerMaterial = nullptr;
  float flashSeconds = 0.08f;
  float gapSeconds = 0.06f;
  // Shaken in its local space, so the rig that carries it keeps its place.
  engine::Ref<engine::Transform> cameraView;
  float shakeSeconds = 0.25f;
  float shakeStrength = 0.25f;

  // A second hit during a flash starts it again; the shapes always return to
  // the materials they had before the first.
  void Flash();
  // From the hit until the second blink is over.
  bool flashing() const { return _flash.IsRunning(); }

 protected:
  void OnDisabled() override;

 private:
  struct Saved {
    engine::Ref<engine::MeshRenderer> shape;
    const engine::Material* material;
  };
  engine::Sequence IEFlash();
  void Whiten();
  void Restore();

  std::vector<Saved> _restore;
  // The material of the flash under way.
  const engine::Material* _shown = nullptr;
  engine::SequenceHandle _flash;
  engine::Tween _shake;
};
