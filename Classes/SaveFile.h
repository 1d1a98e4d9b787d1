#pragma once

// The byte forms that every save record is built from, on top of msgpack.
//
// The records keep an older msgpack layout than the one the library writes
// today, so three value kinds go through small adaptor types:
//  - Float32 / Float64: always the float forms CA / CB. The library's own float
//    packing writes a whole-number value (15.0) as an integer.
//  - RawString: the raw forms A0-BF, DA, DB. The library writes 32 to 255 bytes
//    with the newer str 8 header (D9), which older readers do not know.
// Integers use the library's packing, which picks the shortest form; arrays and
// maps get fixarray/array 16/array 32 (fixmap/map 16/map 32) headers by count.
//
// Reading is lenient where the old layout allowed it: floats accept integers,
// strings accept every string and binary header. Anything else that does not fit
// a record throws msgpack::type_error inside the conversion; util::loadFromFile
// catches it and keeps the defaults.

#include <msgpack.hpp>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace util {

struct Float32 {
  float value;
};

struct Float64 {
  double value;
};

struct RawString {
  const std::string& text;
};

// A conversion error unless `valid`: a record that breaks its own rules (counts
// that disagree, values no game object can hold) is treated like one whose
// elements have the wrong type.
inline void requireRecord(bool valid) {
  if (!valid) throw msgpack::type_error();
}

// Reads a record array the way msgpack's define-style mapping does: elements in
// order; a field beyond the array's end keeps its value; extra elements are
// ignored; anything but an array is a conversion error.
class RecordReader {
 public:
  explicit RecordReader(const msgpack::object& record) : record_(record) {
    requireRecord(record.type == msgpack::type::ARRAY);
  }

  template <class T>
  RecordReader& operator>>(T& field) {
    if (next_ < record_.via.array.size) record_.via.array.ptr[next_].convert(field);
    ++next_;
    return *this;
  }

 private:
  const msgpack::object& record_;
  uint32_t next_ = 0;
};

// The element forms of the settings tables and the inventory map.
template <class Stream>
void packValue(msgpack::packer<Stream>& out, int value) {
  out.pack(value);
}
template <class Stream>
void packValue(msgpack::packer<Stream>& out, double value) {
  out.pack(Float64{value});
}
template <class Stream>
void packValue(msgpack::packer<Stream>& out, const std::string& value) {
  out.pack(RawString{value});
}
// Records with an adaptor of their own.
template <class Stream, class Value>
void packValue(msgpack::packer<Stream>& out, const Value& value) {
  out.pack(value);
}

// A map with raw-string keys in ascending byte order (std::string compares bytes
// as unsigned, the order std::map keeps).
template <class Stream, class Value>
void packRawKeyedMap(msgpack::packer<Stream>& out, const std::map<std::string, Value>& map) {
  out.pack_map(static_cast<uint32_t>(map.size()));
  for (const auto& [key, value] : map) {
    out.pack(RawString{key});
    packValue(out, value);
  }
}

// Adds the pairs of a msgpack map to `map`; a pair overwrites a key already
// there, and a later pair of the same key overwrites an earlier one. The value is
// converted into the entry it replaces, so a short record keeps that entry's fields.
template <class Value>
void readPairsInto(const msgpack::object& object, std::map<std::string, Value>& map) {
  requireRecord(object.type == msgpack::type::MAP);
  for (uint32_t i = 0; i < object.via.map.size; ++i) {
    const msgpack::object_kv& pair = object.via.map.ptr[i];
    std::string key;
    pair.key.convert(key);
    pair.val.convert(map[key]);
  }
}

}  // namespace util

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
  namespace adaptor {

  template <>
  struct pack<util::Float32> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out,
                                        const util::Float32& number) const {
      uint32_t bits = 0;
      std::memcpy(&bits, &number.value, sizeof bits);
      const char bytes[5] = {static_cast<char>(0xCA), static_cast<char>(bits >> 24),
                             static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
                             static_cast<char>(bits)};
      // The packer's one way to append bytes of our own choosing.
      return out.pack_v4raw_body(bytes, sizeof bytes);
    }
  };

  template <>
  struct pack<util::Float64> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out,
                                        const util::Float64& number) const {
      uint64_t bits = 0;
      std::memcpy(&bits, &number.value, sizeof bits);
      char bytes[9] = {static_cast<char>(0xCB)};
      for (int i = 0; i < 8; ++i) bytes[1 + i] = static_cast<char>(bits >> (56 - 8 * i));
      return out.pack_v4raw_body(bytes, sizeof bytes);
    }
  };

  template <>
  struct pack<util::RawString> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out,
                                        const util::RawString& raw) const {
      const auto length = static_cast<uint32_t>(raw.text.size());
      out.pack_v4raw(length);
      return out.pack_v4raw_body(raw.text.data(), length);
    }
  };

  }  // namespace adaptor
}  // MSGPACK_API_VERSION_NAMESPACE
}  // namespace msgpack
