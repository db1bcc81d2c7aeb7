#pragma once

#include "framework/singleton/singleton_bases.h"

// The framework's singleton bases.
namespace ZKSDK::Singleton {

// One per loaded scene; the newest created is the registered instance.
template <class T>
class ZK_Singleton : public singleton_detail::LastWinsSingleton<T> {};

// The first instance wins; survival across scene loads is left to the subclass
// or to a KeepAcrossScenes on its object.
template <class T>
class ZK_PersistentSingleton : public singleton_detail::FirstWinsSingleton<T, false> {};

// The newest instance wins and survives scene loads.
template <class T>
class ZK_PersistentHumbleSingleton : public singleton_detail::NewestWinsSingleton<T> {};

}  // namespace ZKSDK::Singleton
