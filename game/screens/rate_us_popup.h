#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "framework/singleton/zk_singletons.h"

// Holds the rate-us layout ("RateUsPopup"): five stars or another answer. It
// has no behaviour of its own, and no screen of the game opens it.
class RateUsPopup : public ZKSDK::Singleton::ZK_Singleton<RateUsPopup> {
 public:
  engine::Ref<engine::Button> btnRateFive;
  engine::Ref<engine::Button> btnRateOther;
};
