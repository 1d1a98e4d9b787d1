#include "UserDefault.h"

#include "SaveFile.h"

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
  namespace adaptor {

  template <>
  struct pack<util::UserDefault::Tables> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out,
                                        const util::UserDefault::Tables& tables) const {
      out.pack_array(3);
      util::packRawKeyedMap(out, tables.integerTable);
      util::packRawKeyedMap(out, tables.doubleTable);
      util::packRawKeyedMap(out, tables.stringTable);
      return out;
    }
  };

  template <>
  struct convert<util::UserDefault::Tables> {
    const msgpack::object& operator()(const msgpack::object& record,
                                      util::UserDefault::Tables& tables) const {
      // Each table is read into what is there, pair by pair, not replaced.
      util::requireRecord(record.type == msgpack::type::ARRAY);
      const uint32_t count = record.via.array.size;
      if (count > 0) util::readPairsInto(record.via.array.ptr[0], tables.integerTable);
      if (count > 1) util::readPairsInto(record.via.array.ptr[1], tables.doubleTable);
      if (count > 2) util::readPairsInto(record.via.array.ptr[2], tables.stringTable);
      return record;
    }
  };

  }  // namespace adaptor
}  // MSGPACK_API_VERSION_NAMESPACE
}  // namespace msgpack

namespace util {

UserDefault* UserDefault::create(const std::string& fileName) {
  return roost::finishCreate(new UserDefault(fileName), true);
}

UserDefault::UserDefault(const std::string& fileName) : Storage(fileName) {
  loadFromFile();
}

bool UserDefault::saveToFile() {
  return util::saveToFile(tables_, path());
}

bool UserDefault::loadFromFile() {
  return util::loadFromFile(tables_, path());
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
  return getObjectForKeyWithDefaultValue(tables_.integerTable, key, defaultValue);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
  return getIntegerForKey(key, defaultValue ? 1 : 0) != 0;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
  return getObjectForKeyWithDefaultValue(tables_.doubleTable, key, defaultValue);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
  return static_cast<float>(getDoubleForKey(key, static_cast<double>(defaultValue)));
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
  return getObjectForKeyWithDefaultValue(tables_.stringTable, key, defaultValue);
}

bool UserDefault::setIntegerForKey(const std::string& key, int value) {
  tables_.integerTable[key] = value;
  return save();
}

bool UserDefault::setBoolForKey(const std::string& key, bool value) {
  return setIntegerForKey(key, value ? 1 : 0);
}

bool UserDefault::setDoubleForKey(const std::string& key, double value) {
  tables_.doubleTable[key] = value;
  return save();
}

bool UserDefault::setFloatForKey(const std::string& key, float value) {
  return setDoubleForKey(key, static_cast<double>(value));
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value) {
  tables_.stringTable[key] = value;
  return save();
}

bool UserDefault::clear() {
  tables_ = Tables();
  return save();
}

}  // namespace util
