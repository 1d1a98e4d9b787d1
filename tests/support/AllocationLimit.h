#pragma once

#include <cstddef>

namespace roost::testing {

// While one lives, operator new refuses every request of more than `largest`
// bytes with std::bad_alloc (and its nothrow form answers null), as it does
// for a request that the address space cannot hold; smaller requests go on
// being served, as they are then. A program that links AllocationLimit.cpp
// has the global operator new and delete replaced by ones on malloc and free
// to this end; without a limit they behave as the library's own.
class AllocationLimit {
 public:
  explicit AllocationLimit(size_t largest);
  ~AllocationLimit();
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;

  // The requests refused while this limit lived.
  size_t refused() const;

 private:
  size_t previous_;
  size_t refusedBefore_;
};

}  // namespace roost::testing
