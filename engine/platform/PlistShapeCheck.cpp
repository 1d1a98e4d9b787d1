// The shape check of binary property lists, made before libplist sees them.
#include "engine/platform/PlistGuards.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace roost::detail {

namespace {

constexpr size_t kHeaderSize = 8;  // "bplist00"
constexpr size_t kTrailerSize = 32;

uint64_t readBigEndian(const unsigned char* bytes, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value = (value << 8) | bytes[i];
  return value;
}

// The object graph of a binary property list: where each object starts and
// which objects a container refers to.
class BinaryObjects {
 public:
  BinaryObjects(const unsigned char* data, size_t size) : data_(data), size_(size) {}

  bool readTrailer() {
    if (size_ < kHeaderSize + kTrailerSize) return false;
    const unsigned char* trailer = data_ + size_ - kTrailerSize;
    offsetWidth_ = trailer[6];
    refWidth_ = trailer[7];
    count_ = readBigEndian(trailer + 8, 8);
    root_ = readBigEndian(trailer + 16, 8);
    tableStart_ = readBigEndian(trailer + 24, 8);
    size_t body = size_ - kTrailerSize;
    // Every object takes at least one byte, so the count is bounded by the size.
    return offsetWidth_ >= 1 && offsetWidth_ <= 8 && refWidth_ >= 1 && refWidth_ <= 8 &&
           count_ <= body && root_ < count_ && tableStart_ <= body &&
           count_ * offsetWidth_ <= body - tableStart_;
  }

  uint64_t count() const { return count_; }
  uint64_t root() const { return root_; }

  // Whether `object` is an array, set or dictionary; false when unreadable.
  bool isContainer(uint64_t object, bool& container) const {
    uint64_t start = offset(object);
    if (start >= tableStart_) return false;
    unsigned kind = data_[start] >> 4;
    container = kind == 0xA || kind == 0xC || kind == 0xD;
    return true;
  }

  // Appends the objects a container refers to; false when the encoding is broken.
  // A dictionary's keys come first, then its values.
  bool children(uint64_t object, std::vector<uint64_t>& out, uint64_t& keys) const {
    size_t position = offset(object);
    if (position >= tableStart_) return false;
    unsigned char marker = data_[position++];
    bool dictionary = (marker >> 4) == 0xD;
    uint64_t entries = marker & 0x0F;
    if (entries == 0x0F && !readLength(position, entries)) return false;
    if (entries > tableStart_) return false;
    uint64_t refs = dictionary ? entries * 2 : entries;
    keys = dictionary ? entries : 0;
    if (refs * refWidth_ > tableStart_ - position) return false;
    for (uint64_t i = 0; i < refs; ++i, position += refWidth_) {
      uint64_t child = readBigEndian(data_ + position, refWidth_);
      if (child >= count_) return false;
      out.push_back(child);
    }
    return true;
  }

  // Whether `object` is a string holding the character U+0000: a zero byte of
  // an ASCII string or a zero unit of a UTF-16 one. False when it is no string
  // or cannot be read (the library rejects the latter itself).
  bool holdsNul(uint64_t object) const {
    size_t position = offset(object);
    if (position >= tableStart_) return false;
    unsigned char marker = data_[position++];
    unsigned kind = marker >> 4;
    if (kind != 0x5 && kind != 0x6) return false;
    uint64_t length = marker & 0x0F;
    if (length == 0x0F && !readLength(position, length)) return false;
    const size_t unit = kind == 0x6 ? 2 : 1;
    if (length > (tableStart_ - position) / unit) return false;
    const unsigned char* text = data_ + position;
    for (uint64_t i = 0; i < length; ++i, text += unit) {
      if (text[0] == 0 && (unit == 1 || text[1] == 0)) return true;
    }
    return false;
  }

 private:
  uint64_t offset(uint64_t object) const {
    return readBigEndian(data_ + tableStart_ + object * offsetWidth_, offsetWidth_);
  }

  // A long count follows the marker as an integer object of 1 to 8 bytes.
  bool readLength(size_t& position, uint64_t& length) const {
    if (position >= tableStart_) return false;
    unsigned char marker = data_[position++];
    size_t width = size_t{1} << (marker & 0x0F);
    if ((marker >> 4) != 0x1 || width > 8 || width > tableStart_ - position) return false;
    length = readBigEndian(data_ + position, width);
    position += width;
    return true;
  }

  const unsigned char* data_;
  size_t size_;
  size_t offsetWidth_ = 0;
  size_t refWidth_ = 0;
  uint64_t count_ = 0;
  uint64_t root_ = 0;
  uint64_t tableStart_ = 0;
};

enum class Visit : unsigned char { New, Open, Done };

// What a finished object holds: container levels (0 for a scalar) and values
// counted as the library would build them, shared objects once per use.
struct Shape {
  int levels = 0;
  uint64_t values = 1;
};

struct Frame {
  uint64_t object;
  std::vector<uint64_t> children;
  size_t next = 0;
  Shape held{1, 1};  // grows as children finish
};

}  // namespace

BinaryCheck checkBinaryList(const unsigned char* data, size_t size, int maxDepth,
                            uint64_t maxValues) {
  BinaryObjects objects(data, size);
  if (!objects.readTrailer()) return BinaryCheck::Beyond;
  // Depth-first walk with an explicit stack; finished objects keep their shape
  // so that an object shared by many containers is walked once.
  std::vector<Visit> visit(objects.count(), Visit::New);
  std::vector<Shape> shapes(objects.count());
  std::vector<Frame> stack;
  BinaryCheck refusal = BinaryCheck::Beyond;
  // Folds a finished child into the container on top of the stack.
  auto absorb = [&](const Shape& child) {
    Shape& held = stack.back().held;
    held.levels = std::max(held.levels, child.levels + 1);
    held.values = std::min(held.values + child.values, maxValues + 1);
    return static_cast<int>(stack.size()) + child.levels <= maxDepth && held.values <= maxValues;
  };
  // Scalars finish at once; containers are pushed.
  auto enter = [&](uint64_t object) {
    bool container = false;
    if (!objects.isContainer(object, container)) return false;
    if (!container) {
      visit[object] = Visit::Done;
      return stack.empty() || absorb(shapes[object]);
    }
    Frame frame{object, {}};
    uint64_t keys = 0;
    if (!objects.children(object, frame.children, keys)) return false;
    for (uint64_t i = 0; i < keys; ++i) {
      if (objects.holdsNul(frame.children[i])) {
        refusal = BinaryCheck::KeyWithNul;
        return false;
      }
    }
    visit[object] = Visit::Open;
    stack.push_back(std::move(frame));
    return static_cast<int>(stack.size()) <= maxDepth;
  };
  if (!enter(objects.root())) return refusal;
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next < frame.children.size()) {
      uint64_t child = frame.children[frame.next++];
      if (visit[child] == Visit::Open) return refusal;  // a cycle
      if (!(visit[child] == Visit::New ? enter(child) : absorb(shapes[child]))) return refusal;
      continue;
    }
    visit[frame.object] = Visit::Done;
    Shape finished = shapes[frame.object] = frame.held;
    stack.pop_back();
    if (!stack.empty() && !absorb(finished)) return refusal;
  }
  return BinaryCheck::Accepted;
}

}  // namespace roost::detail
