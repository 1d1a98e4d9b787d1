/*
 * Packs the scalar and string fields of a record: integers go through the library's own packing,
 * while floats and strings are put together here and appended as raw bytes.
 */
#include "SaveFile.h"

#include <cstring>

namespace util {

namespace {

// The packer's one way to append bytes of our own choosing.
void packBytes(RecordPacker& out, const char* bytes, size_t size) {
  out.pack_v4raw_body(bytes, static_cast<uint32_t>(size));
}

// `type` followed by the value's IEEE bits, high byte first.
template <class Bits, class Number>
void packFloatForm(RecordPacker& out, unsigned char type, Number value) {
  static_assert(sizeof(Bits) == sizeof(Number), "the bits must hold the whole value");
  Bits bits = 0;
  // Copying the bits into an integer lets the shifts below put the high byte first whatever the
  // machine's byte order: 15.0f gives CA 41 70 00 00.
  std::memcpy(&bits, &value, sizeof bits);
  char bytes[1 + sizeof bits] = {static_cast<char>(type)};
  for (size_t i = 0; i < sizeof bits; ++i) {
    bytes[1 + i] = static_cast<char>(bits >> (8 * (sizeof bits - 1 - i)));
  }
  packBytes(out, bytes, sizeof bytes);
}

}  // namespace

void packField(RecordPacker& out, int value) {
  out.pack(value);
}

void packField(RecordPacker& out, int64_t value) {
  out.pack(value);
}

void packField(RecordPacker& out, float value) {
  packFloatForm<uint32_t>(out, 0xCA, value);
}

void packField(RecordPacker& out, double value) {
  packFloatForm<uint64_t>(out, 0xCB, value);
}

void packField(RecordPacker& out, const std::string& value) {
  const auto length = static_cast<uint32_t>(value.size());
  // This writes only the header, so exactly `length` bytes must follow it; a string of 40 bytes
  // starts with DA 00 28.
  out.pack_v4raw(length);
  packBytes(out, value.data(), length);
}

}  // namespace util
