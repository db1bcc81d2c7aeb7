#pragma once

class GlobalConfig;

namespace content {

// Fills the skin and pet catalogue: ids, prices, level requirements, how each
// is paid for, icons and materials.
void FillCatalogue(GlobalConfig& catalogue);

}  // namespace content
