/*
 * Stands in for malloc, calloc and realloc, counting each call before passing it to the C library.
 * Count adds to a total, then matches the return address against gRanges to pick a per-caller
 * tally. LocateLibraries fills that table from the loaded modules and publishes its length through
 * gRangeCount, so a library loaded later stays under kOurs until it runs again.
 */
#include "support/allocation_counter.h"

#include <link.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

// The C library's own entry points, which the definitions below stand in front
// of: a program's malloc takes the place of the library's for every caller in
// the process.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
}

namespace {

enum Caller { kOurs, kSdl, kX11, kCallers };

// The executable code of SDL and the X libraries, found once; read by every
// allocation, written only before the measured frames.
struct Range {
  std::uintptr_t begin, end;
  Caller caller;
};
constexpr int kMaxRanges = 64;
Range gRanges[kMaxRanges];
std::atomic<int> gRangeCount{0};

std::atomic<std::size_t> gAllocations{0};
std::atomic<std::size_t> gByCaller[kCallers];

// Matches the file name alone: "/usr/lib/libXext.so.6" gives kX11, while "libSDL2_image-2.0.so.0"
// misses the SDL prefix and stays kOurs.
Caller LibraryOf(const char* path) {
  const char* name = std::strrchr(path, '/');
  name = name ? name + 1 : path;
  if (std::strncmp(name, "libSDL2-2.0", 11) == 0) return kSdl;
  if (std::strncmp(name, "libX", 4) == 0 || std::strncmp(name, "libxcb", 6) == 0) return kX11;
  return kOurs;
}

void Count(const void* returnAddress) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  const auto at = reinterpret_cast<std::uintptr_t>(returnAddress);
  Caller caller = kOurs;
  // Pairs with the release store in LocateLibraries, so entries below n are seen fully written.
  const int n = gRangeCount.load(std::memory_order_acquire);
  for (int i = 0; i < n; ++i) {
    if (at >= gRanges[i].begin && at < gRanges[i].end) {
      caller = gRanges[i].caller;
      break;
    }
  }
  gByCaller[caller].fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

namespace bench {

std::size_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

void LocateLibraries() {
  // Static because a lambda passed as a C callback cannot capture locals; count therefore needs
  // its reset on each call.
  static Range found[kMaxRanges];
  static int count = 0;
  count = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const Caller caller = info->dlpi_name ? LibraryOf(info->dlpi_name) : kOurs;
        // Zero makes dl_iterate_phdr go on to the next module.
        if (caller == kOurs) return 0;
        for (int i = 0; i < info->dlpi_phnum && count < kMaxRanges; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
          // p_vaddr is relative to the load address: 0x7000 in a module loaded at 0x10000 begins
          // at 0x17000.
          const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
          found[count++] = {begin, begin + segment.p_memsz, caller};
        }
        return 0;
      },
      nullptr);
  // Publishes an empty table first, so a Count that loads zero during the copy files under kOurs.
  gRangeCount.store(0, std::memory_order_release);
  for (int i = 0; i < count; ++i) gRanges[i] = found[i];
  gRangeCount.store(count, std::memory_order_release);
}

AllocationsByCaller AllocationCountByCaller() {
  return {gByCaller[kOurs].load(std::memory_order_relaxed), gByCaller[kSdl].load(std::memory_order_relaxed),
          gByCaller[kX11].load(std::memory_order_relaxed)};
}

}  // namespace bench

extern "C" void* malloc(std::size_t size) {
  // Taken here because inside Count it would point back into this wrapper.
  Count(__builtin_return_address(0));
  return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
  Count(__builtin_return_address(0));
  return __libc_calloc(count, size);
}
extern "C" void* realloc(void* p, std::size_t size) {
  Count(__builtin_return_address(0));
  return __libc_realloc(p, size);
}

void* operator new(std::size_t size) {
  // malloc(0) may return null, which would look like failure, so a zero size asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
