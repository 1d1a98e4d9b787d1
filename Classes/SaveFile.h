#pragma once

// The msgpack side of the save files: reading and writing one record through the
// container's pipeline, and the byte forms that every record is built from. Only
// the sources of the records include it, so that a header which names a record
// pulls in no msgpack.
//
// A record is described once, by a field table: a specialisation of
// RecordFields that lists its field values in file order (of) and rebuilds the
// record from them (assign, false when the values break the record's rules).
// Packing and reading are generic over these tables, so every record is an
// array of its fields and reads the way msgpack's define-style mapping does:
// elements in order; a field beyond the array's end keeps its value; extra
// elements are ignored; anything but an array is a conversion error.
//
// The records keep an older msgpack layout than the one the library writes
// today, so floats and strings are packed by hand:
//  - float / double: always the float forms CA / CB. The library's own float
//    packing writes a whole-number value (15.0) as an integer.
//  - std::string: the raw forms A0-BF, DA, DB. The library writes 32 to 255
//    bytes with the newer str 8 header (D9), which older readers do not know.
// Integers use the library's packing, which picks the shortest form; arrays and
// maps get fixarray/array 16/array 32 (fixmap/map 16/map 32) headers by count.
// Maps have raw-string keys, written in ascending byte order (std::string
// compares bytes as unsigned, the order std::map keeps).
//
// Reading is lenient where the old layout allowed it: floats accept integers,
// strings accept every string and binary header. Anything else that does not fit
// a record throws msgpack::type_error inside the conversion; loadFromFile
// catches it and keeps the defaults.

#include <msgpack.hpp>

#include <charconv>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/FileIO.h"

namespace util {

using RecordPacker = msgpack::packer<msgpack::sbuffer>;

// Bounds of decoding (see kMaxContainerSize and kMaxNesting).
msgpack::unpack_limit saveFileLimits();

// Appends the whole file at `path` to the unpacker's buffer when it could be
// read, and answers how the read went (the bytes are in the unpacker). Only a
// regular file of at most kMaxSaveFileSize bytes is read (roost::readDataFile,
// which logs the refusal of a larger one); what stands at the path is never
// waited for.
roost::FileRead readFile(msgpack::unpacker& unpacker, const std::string& path);

// The pipeline of every save file. writeRecord packs with `pack`, scrambles and
// replaces the file; it logs "save object to file: %s", or the errors "write
// failed: %s" and then "<path>: <the system's error text>". readRecord reads,
// unscrambles and hands the file's one object to `convert`; it logs "load
// object from file: %s", or "load failed: %s" or "read failed: %s" followed by
// the reason: the system's error text after the path, or "damaged save file
// %s: <the damage>" (a file that is no regular file, empty, cut short or not
// the record). A failed load is a warning, but for no file at all (the first
// start), which is a diagnostic.
bool writeRecord(const std::string& path, const std::function<void(RecordPacker&)>& pack);
bool readRecord(const std::string& path,
                const std::function<void(const msgpack::object&)>& convert);

// The field table of a record; see above. Each table is specialised in the
// source of the one class that saves the record, before its first use there; a
// record saved by two classes would need its table in a header of its own.
template <class Record>
struct RecordFields;

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(RecordFields<T>::of(std::declval<const T&>()))>>
    : std::true_type {};

// The assign of a record that is a plain struct of its fields, in file order.
template <class Record>
struct PlainRecordFields {
  template <class... Fields>
  static bool assign(Record& record, Fields&&... fields) {
    record = Record{std::forward<Fields>(fields)...};
    return true;
  }
};

// A conversion error unless `valid`: a record that breaks its own rules (counts
// that disagree, values no game object can hold) is treated like one whose
// elements have the wrong type.
inline void requireRecord(bool valid) {
  if (!valid) throw msgpack::type_error();
}

// A record that decodes and keeps its own rules but cannot be what the game
// saved. Loading fails as for any damage, with `what` as the damage found.
class RecordMismatch : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fields of a loaded record that held values this game never writes (outside
// the ranges given with each record, or text that is not UTF-8): each has been
// given its default, and the rest of the record is kept. One text per field,
// saying what was found.
using FieldDamage = std::vector<std::string>;

// Each damage as the damage line of a save file, "damaged save file %s: %s",
// a warning.
void logFieldDamage(const std::string& path, const FieldDamage& damage);

// The shortest text that reads back as `value`: "16777216", "3e+38", "0.7".
template <class Number>
std::string shortestText(Number value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// "<what>: <value> is not from <lowest> to <highest>", the damage of a value
// outside its range.
template <class Number>
std::string notWithin(const std::string& what, Number value, std::common_type_t<Number> lowest,
                      std::common_type_t<Number> highest) {
  return what + ": " + shortestText(value) + " is not from " + shortestText(lowest) + " to " +
         shortestText(highest);
}

// Every form a field can take. All are declared before any is defined, since
// they call each other through the element types.
void packField(RecordPacker& out, int value);
// In the smallest form that holds the value, as `int` is: the same bytes for
// every value that fits 32 bits.
void packField(RecordPacker& out, int64_t value);
void packField(RecordPacker& out, float value);
void packField(RecordPacker& out, double value);
void packField(RecordPacker& out, const std::string& value);
template <class T>
void packField(RecordPacker& out, const std::vector<T>& list);
template <class T>
void packField(RecordPacker& out, const std::deque<T>& list);
template <class Value>
void packField(RecordPacker& out, const std::map<std::string, Value>& map);
template <class Record>
std::enable_if_t<IsRecord<Record>::value> packField(RecordPacker& out, const Record& record);

// Scalars convert as msgpack converts them; records through their tables.
template <class T>
void readField(const msgpack::object& object, T& value);
template <class T>
void readField(const msgpack::object& object, std::vector<T>& list);
template <class T>
void readField(const msgpack::object& object, std::deque<T>& list);
// Adds the pairs of a msgpack map to `map`; a pair overwrites a key already
// there, and a later pair of the same key overwrites an earlier one. The value is
// read into the entry it replaces, so a short record keeps that entry's fields.
template <class Value>
void readField(const msgpack::object& object, std::map<std::string, Value>& map);

template <class List>
void packList(RecordPacker& out, const List& list) {
  out.pack_array(static_cast<uint32_t>(list.size()));
  for (const auto& element : list) packField(out, element);
}

template <class T>
void packField(RecordPacker& out, const std::vector<T>& list) {
  packList(out, list);
}

template <class T>
void packField(RecordPacker& out, const std::deque<T>& list) {
  packList(out, list);
}

template <class Value>
void packField(RecordPacker& out, const std::map<std::string, Value>& map) {
  out.pack_map(static_cast<uint32_t>(map.size()));
  for (const auto& [key, value] : map) {
    packField(out, key);
    packField(out, value);
  }
}

template <class Record>
std::enable_if_t<IsRecord<Record>::value> packField(RecordPacker& out, const Record& record) {
  const auto fields = RecordFields<Record>::of(record);
  out.pack_array(static_cast<uint32_t>(std::tuple_size_v<std::decay_t<decltype(fields)>>));
  std::apply([&out](const auto&... field) { (packField(out, field), ...); }, fields);
}

template <class Record>
void readRecordFields(const msgpack::object& object, Record& record) {
  requireRecord(object.type == msgpack::type::ARRAY);
  const msgpack::object_array& elements = object.via.array;
  auto fields = RecordFields<Record>::of(record);
  std::apply(
      [&elements](auto&... field) {
        uint32_t next = 0;
        ((next < elements.size ? readField(elements.ptr[next], field) : void(), ++next), ...);
      },
      fields);
  requireRecord(std::apply(
      [&record](auto&... field) {
        return RecordFields<Record>::assign(record, std::move(field)...);
      },
      fields));
}

template <class T>
void readField(const msgpack::object& object, T& value) {
  if constexpr (IsRecord<T>::value) {
    readRecordFields(object, value);
  } else {
    object.convert(value);
  }
}

template <class List>
void readList(const msgpack::object& object, List& list) {
  requireRecord(object.type == msgpack::type::ARRAY);
  // The element count is bounded by saveFileLimits().
  list.resize(object.via.array.size);
  for (uint32_t i = 0; i < object.via.array.size; ++i) readField(object.via.array.ptr[i], list[i]);
}

template <class T>
void readField(const msgpack::object& object, std::vector<T>& list) {
  readList(object, list);
}

template <class T>
void readField(const msgpack::object& object, std::deque<T>& list) {
  readList(object, list);
}

template <class Value>
void readField(const msgpack::object& object, std::map<std::string, Value>& map) {
  requireRecord(object.type == msgpack::type::MAP);
  for (uint32_t i = 0; i < object.via.map.size; ++i) {
    const msgpack::object_kv& pair = object.via.map.ptr[i];
    std::string key;
    pair.key.convert(key);
    readField(pair.val, map[key]);
  }
}

// Writes one record of any type that has a field table. Logs as writeRecord.
template <class Record>
bool saveToFile(const Record& record, const std::string& path) {
  return writeRecord(path, [&record](RecordPacker& out) { packField(out, record); });
}

// Reads one record into `record`. The file's object is read into a copy of the
// record, which replaces it only when the whole conversion succeeded, so a
// damaged file leaves every field as it was. Fields that a short record array
// does not reach keep their values in the copy too. Returns false, with the log
// lines of readRecord, when nothing was loaded.
//
// `mend(Record&, FieldDamage&)` then gives every field of the copy that holds a
// value this game cannot have written its default and says so; each damage is
// logged before the copy is taken.
template <class Record, class Mend>
bool loadFromFile(Record& record, const std::string& path, Mend mend) {
  return readRecord(path, [&record, &path, &mend](const msgpack::object& object) {
    Record loaded(record);
    readField(object, loaded);
    FieldDamage damage;
    mend(loaded, damage);
    logFieldDamage(path, damage);
    record = std::move(loaded);
  });
}

template <class Record>
bool loadFromFile(Record& record, const std::string& path) {
  return loadFromFile(record, path, [](Record&, FieldDamage&) {});
}

}  // namespace util
