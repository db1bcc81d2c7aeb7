#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The item shop and its neighbours, as templates under "Popups/":
// "InGameShopPopup" (tabs of skin and pet cells, Try and Buy, and its own
// figure on the home stage), the two cell templates it instantiates
// ("Popups/Cells/SkinItemUI", "Popups/Cells/PetItemUI"), the pre-level
// loadout "BuyItemPopup" and "ShowEnoughCurrency". Each root stretches over
// the screen's "Popups" container.
void RegisterShopPopups(engine::Runtime& runtime);

}  // namespace content
