#pragma once

#include <string>
#include <vector>

#include "engine/math/vec3.h"

namespace engine {

// A joint's pose at a moment of a clip: its turn from its rest (Euler
// degrees, as Transform takes them) and how far it has moved from its rest
// place, in its parent's space.
struct JointKey {
  float time = 0.0f;  // seconds of clip time
  Vec3 euler;
  Vec3 offset;
};

// How one named part of a model moves through a clip. Clip data, like the
// clip's events: the controller only plays the clip, and whoever shows the
// model (a pose driver) samples its tracks at the clip's time.
struct JointTrack {
  std::string joint;
  // In time order. Between two keys the pose eases from one to the other
  // (slow at both, as a swing turns); before the first key and after the
  // last, the nearest one holds. No keys: the rest pose.
  std::vector<JointKey> keys;

  JointKey Sample(float time) const;
};

}  // namespace engine
