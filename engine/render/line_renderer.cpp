/*
 * Checks dash lengths and point indices for a polyline component, and lists it with the
 * RenderWorld while it is switched on.
 */
#include "engine/render/line_renderer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/render_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

void LineRenderer::SetDashes(float dash, float gap) {
  // Both lengths drop to zero together because dashed() looks at dash_ alone: SetDashes(0.5, 0)
  // stores 0 and 0, a solid line.
  const bool valid = std::isfinite(dash) && std::isfinite(gap) && dash > 0.0f && gap > 0.0f;
  dash_ = valid ? dash : 0.0f;
  gap_ = valid ? gap : 0.0f;
}

Vec3 LineRenderer::GetPosition(std::size_t i) const {
  if (i < points_.size()) return points_[i];
  log::Warning(Str("line renderer on '", sceneObject().name(), "': point ", i, " of ", points_.size(), " requested"));
  return {};
}

void LineRenderer::OnEnabled() { RenderWorld::Of(runtime()).Add(*this); }
void LineRenderer::OnDisabled() { RenderWorld::Of(runtime()).Remove(*this); }

}  // namespace engine
