/*
 * Sends the plain and nothrow operator new through one size check before malloc, with matching
 * deletes on free. The limit and refusal count are shared by all threads; each AllocationLimit
 * swaps its limit in and puts the former one back, so nested limits must end in reverse order.
 */
#include "support/AllocationLimit.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// SIZE_MAX refuses nothing, as no size exceeds it.
std::atomic<size_t> largestAllowed{SIZE_MAX};
std::atomic<size_t> refusals{0};

void* allocate(size_t size) noexcept {
  if (size > largestAllowed.load(std::memory_order_relaxed)) {
    refusals.fetch_add(1, std::memory_order_relaxed);
    return nullptr;
  }
  // malloc(0) may answer null, which allocateOrThrow would take for a failure.
  return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(size_t size) {
  void* memory = allocate(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

namespace roost::testing {

// The count is never reset, so refused() subtracts its value at the start: 5 then and 7 now gives
// 2.
AllocationLimit::AllocationLimit(size_t largest)
    : previous_(largestAllowed.exchange(largest)), refusedBefore_(refusals.load()) {}

AllocationLimit::~AllocationLimit() {
  largestAllowed.store(previous_);
}

size_t AllocationLimit::refused() const {
  return refusals.load() - refusedBefore_;
}

}  // namespace roost::testing

void* operator new(size_t size) {
  return allocateOrThrow(size);
}
void* operator new[](size_t size) {
  return allocateOrThrow(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
  std::free(memory);
}
// Runs when a constructor throws after a nothrow new.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
