// A fixed-size table that the copies of its holder share until one of them
// changes it. The engine is copied several times a forecast (the past kept
// for recomputations, each pass carried on to 110, the result handed to the
// session), while its factor table of 434 entries changes only at the median
// of each pass: a copy then costs a reference, and the first change made
// through a shared copy gives that copy a table of its own.
//
// Reading through a const holder never copies; any access through a
// non-const one may. A table moved from stays a valid copy.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>

namespace quorvel {

template <class T, std::size_t N>
class SharedTable {
 public:
  using Array = std::array<T, N>;

  SharedTable() : entries_(std::make_shared<Array>()) {}
  SharedTable(const SharedTable&) = default;
  SharedTable& operator=(const SharedTable&) = default;
  // Moving shares too, so that the table moved from is still whole.
  SharedTable(SharedTable&& other) noexcept : entries_(other.entries_) {}
  SharedTable& operator=(SharedTable&& other) noexcept {
    entries_ = other.entries_;
    return *this;
  }
  ~SharedTable() = default;

  const T& operator[](std::size_t i) const { return (*entries_)[i]; }
  T& operator[](std::size_t i) { return own()[i]; }
  static constexpr std::size_t size() { return N; }

  const Array& all() const { return *entries_; }
  Array& all() { return own(); }

 private:
  Array& own() {
    if (entries_.use_count() > 1) {
      entries_ = std::make_shared<Array>(*entries_);
    } else {
      // The last other holder (perhaps of another thread) read the table
      // before it let go: those reads come before the changes made here.
      std::atomic_thread_fence(std::memory_order_acquire);
    }
    return *entries_;
  }

  std::shared_ptr<Array> entries_;
};

}  // namespace quorvel
