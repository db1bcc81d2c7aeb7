#pragma once

namespace engine {
class Runtime;
}

class GlobalConfig;

namespace content {

// Fills the skin and pet catalogue: ids, prices, level requirements, how each
// is paid for, icons and materials.
void FillCatalogue(GlobalConfig& catalogue);

// Registers each catalogue item's icon as a model sprite under the item's
// preview name: the player's figure wearing the skin, or the pet, so a shop
// cell shows what the figure will wear. Once per run.
void RegisterItemSprites(engine::Runtime& runtime);

}  // namespace content
