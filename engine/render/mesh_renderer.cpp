/*
 * Keeps the mesh renderer in the runtime's RenderWorld from being enabled until it is disabled.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_world.h"

namespace engine {

void MeshRenderer::OnEnabled() { RenderWorld::Of(runtime()).Add(*this); }
void MeshRenderer::OnDisabled() { RenderWorld::Of(runtime()).Remove(*this); }

}  // namespace engine
