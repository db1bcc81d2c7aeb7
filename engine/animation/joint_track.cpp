/*
 * Turns a clip time into a pose, holding the end keys outside their range and easing between
 * neighbours inside it.
 */
#include "engine/animation/joint_track.h"

#include <algorithm>

namespace engine {

JointKey JointTrack::Sample(float time) const {
  if (keys.empty()) return {time, {}, {}};
  // The negated test also sends a NaN time here, so it never reaches the search.
  if (!(time > keys.front().time)) return {time, keys.front().euler, keys.front().offset};
  if (time >= keys.back().time) return {time, keys.back().euler, keys.back().offset};
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const JointKey& key) { return t < key.time; });
  const JointKey& b = *next;
  const JointKey& a = *(next - 1);
  const float span = b.time - a.time;
  const float u = span > 0.0f ? (time - a.time) / span : 1.0f;
  // Smoothstep: u = 0.25 gives 0.0625 * 2.5, about 0.156.
  const float eased = u * u * (3.0f - 2.0f * u);
  return {time, LerpUnclamped(a.euler, b.euler, eased), LerpUnclamped(a.offset, b.offset, eased)};
}

}  // namespace engine
