// A bounded reader over the bytes of a file. Every read of a model or picture reader goes through
// it, so a short or lying file can never be read past its end: a read that does not fit fails,
// leaves the output zeroed and marks the cursor bad.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class ByteCursor {
 public:
  ByteCursor() = default;
  ByteCursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t Size() const { return size_; }
  size_t Offset() const { return offset_; }
  size_t Remaining() const { return size_ - offset_; }
  bool Ok() const { return ok_; }
  const uint8_t* Data() const { return data_; }

  // Moves to an absolute offset; an offset past the end fails and marks the cursor bad.
  bool Seek(size_t offset) {
    if (offset > size_) return Fail();
    offset_ = offset;
    return true;
  }
  bool Skip(size_t count) {
    if (count > Remaining()) return Fail();
    offset_ += count;
    return true;
  }
  bool Has(size_t count) const { return count <= Remaining(); }

  bool ReadBytes(void* out, size_t count) {
    if (count > Remaining()) {
      if (out && count) std::memset(out, 0, count);
      return Fail();
    }
    if (count) std::memcpy(out, data_ + offset_, count);
    offset_ += count;
    return true;
  }
  // Pointer to the next count bytes, or null (cursor bad) when they are not all there.
  const uint8_t* Take(size_t count) {
    if (count > Remaining()) {
      Fail();
      return nullptr;
    }
    const uint8_t* p = data_ + offset_;
    offset_ += count;
    return p;
  }

  uint8_t U8() { return Little<uint8_t>(); }
  uint16_t U16() { return Little<uint16_t>(); }
  uint32_t U32() { return Little<uint32_t>(); }
  int16_t I16() { return static_cast<int16_t>(Little<uint16_t>()); }
  int32_t I32() { return static_cast<int32_t>(Little<uint32_t>()); }
  float F32() {
    uint32_t bits = Little<uint32_t>();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  // A fixed-size, possibly unterminated name field; the result stops at the first NUL.
  std::string FixedString(size_t fieldSize) {
    const uint8_t* p = Take(fieldSize);
    if (!p) return std::string();
    size_t n = 0;
    while (n < fieldSize && p[n]) ++n;
    return std::string(reinterpret_cast<const char*>(p), n);
  }
  // A NUL-terminated string; fails when no NUL comes before the end (or before maxLength bytes).
  bool CString(std::string* out, size_t maxLength = 4096) {
    size_t n = 0;
    while (offset_ + n < size_ && n < maxLength && data_[offset_ + n]) ++n;
    if (offset_ + n >= size_ || n >= maxLength) return Fail();
    out->assign(reinterpret_cast<const char*>(data_ + offset_), n);
    offset_ += n + 1;
    return true;
  }

 private:
  template <typename T>
  T Little() {
    uint8_t bytes[sizeof(T)];
    if (!ReadBytes(bytes, sizeof(T))) return 0;
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(bytes[i]) << (8 * i));
    return value;
  }
  bool Fail() {
    ok_ = false;
    return false;
  }

  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t offset_ = 0;
  bool ok_ = true;
};
