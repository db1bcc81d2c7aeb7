#pragma once

#include "framework/singleton/singleton_bases.h"

// The publisher SDK's singleton bases.
namespace TarvoSDK::Singleton {

// One per loaded scene; the newest created is the registered instance.
template <class T>
class TSDK_Singleton : public singleton_detail::LastWinsSingleton<T> {};

// The first instance wins and marks itself to survive scene loads.
template <class T>
class TSDK_PersistentSingleton : public singleton_detail::FirstWinsSingleton<T, true> {};

// The newest instance wins and survives scene loads.
template <class T>
class TSDK_PersistentHumbleSingleton : public singleton_detail::NewestWinsSingleton<T> {};

}  // namespace TarvoSDK::Singleton
