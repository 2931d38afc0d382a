// Explicit little-endian encoding of the numeric member types used by every
// record layout: Byte (u8), Integer (i16), Long (i32), Single (f32), Double (f64).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvel::le {

template <typename Unsigned>
inline void putUnsigned(std::span<uint8_t> out, std::size_t offset, Unsigned value) {
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
    out[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

template <typename Unsigned>
inline Unsigned getUnsigned(std::span<const uint8_t> in, std::size_t offset) {
  Unsigned value = 0;
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
    value |= static_cast<Unsigned>(static_cast<Unsigned>(in[offset + i]) << (8 * i));
  }
  return value;
}

// Writes any arithmetic value of the record types at `offset`.
template <typename T>
inline void put(std::span<uint8_t> out, std::size_t offset, T value) {
  if constexpr (sizeof(T) == 1) {
    out[offset] = static_cast<uint8_t>(value);
  } else if constexpr (sizeof(T) == 2) {
    putUnsigned(out, offset, std::bit_cast<uint16_t>(value));
  } else if constexpr (sizeof(T) == 4) {
    putUnsigned(out, offset, std::bit_cast<uint32_t>(value));
  } else {
    static_assert(sizeof(T) == 8);
    putUnsigned(out, offset, std::bit_cast<uint64_t>(value));
  }
}

template <typename T>
inline T get(std::span<const uint8_t> in, std::size_t offset) {
  if constexpr (sizeof(T) == 1) {
    return static_cast<T>(in[offset]);
  } else if constexpr (sizeof(T) == 2) {
    return std::bit_cast<T>(getUnsigned<uint16_t>(in, offset));
  } else if constexpr (sizeof(T) == 4) {
    return std::bit_cast<T>(getUnsigned<uint32_t>(in, offset));
  } else {
    static_assert(sizeof(T) == 8);
    return std::bit_cast<T>(getUnsigned<uint64_t>(in, offset));
  }
}

}  // namespace quorvel::le
