/*
 * Switches off three layer pairs for bombs; pairs not named here keep their earlier setting.
 */
#include "content/physics_layers.h"

#include "engine/physics/physics.h"

namespace content::layers {

void Configure(engine::Physics& physics) {
  physics.SetLayersMeet(kBombs, kBombs, false);
  physics.SetLayersMeet(kBombs, kBorders, false);
  physics.SetLayersMeet(kBombs, kAreas, false);
}

}  // namespace content::layers
