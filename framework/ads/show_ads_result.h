#pragma once

namespace ZKSDK::Advertising {

// What a caller hears at once about its ad request.
enum class ShowAdsResult {
  AdsNotAvailable,  // no ad of that kind was ready
  Success,          // handed to the ad SDK to be shown (says nothing of watching)
};

}  // namespace ZKSDK::Advertising
