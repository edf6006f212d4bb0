#pragma once
// Little-endian byte images of the file records, written and read field by
// field. The reader keeps one sticky flag for running out of bytes: a field the
// input covers only in part takes the bytes it has over its previous image, and
// the fields after it keep their values, just as reading a short file over the
// record in memory would leave them.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/field_visitor.h"

namespace arkn {

class ByteWriter : public FieldWalker<ByteWriter> {
 public:
  using FieldWalker<ByteWriter>::operator();
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void operator()(const char*, std::int16_t& x) { put(static_cast<std::uint16_t>(x), 2); }
  void operator()(const char*, std::uint8_t& x) { put(x, 1); }
  void operator()(const char*, double& x) { put(std::bit_cast<std::uint64_t>(x), 8); }
  template <std::size_t N, std::size_t P>
  void operator()(const char*, Text<N, P>& t) {
    for (char c : t.bytes) out_.push_back(static_cast<std::uint8_t>(c));
  }

 private:
  void put(std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t>& out_;
};

class ByteReader : public FieldWalker<ByteReader> {
 public:
  using FieldWalker<ByteReader>::operator();
  explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}

  void operator()(const char*, std::int16_t& x) {
    x = static_cast<std::int16_t>(take(static_cast<std::uint16_t>(x), 2));
  }
  void operator()(const char*, std::uint8_t& x) { x = static_cast<std::uint8_t>(take(x, 1)); }
  void operator()(const char*, double& x) {
    x = std::bit_cast<double>(take(std::bit_cast<std::uint64_t>(x), 8));
  }
  template <std::size_t N, std::size_t P>
  void operator()(const char*, Text<N, P>& t) {
    for (char& c : t.bytes) c = static_cast<char>(take(static_cast<std::uint8_t>(c), 1));
  }

  // True while every field so far was covered completely by the input.
  bool complete() const { return ok_; }
  std::size_t consumed() const { return pos_; }

 private:
  // Overlays the available input bytes on the current little-endian image.
  std::uint64_t take(std::uint64_t current, int width) {
    std::uint64_t v = current;
    for (int i = 0; i < width; ++i) {
      if (pos_ >= in_.size()) {
        ok_ = false;
        continue;
      }
      std::uint64_t byte = in_[pos_++];
      v = (v & ~(std::uint64_t{0xFF} << (8 * i))) | (byte << (8 * i));
    }
    return v;
  }
  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// Counts the bytes of a record's image without writing them.
class ByteCounter : public FieldWalker<ByteCounter> {
 public:
  using FieldWalker<ByteCounter>::operator();
  void operator()(const char*, std::int16_t&) { size += 2; }
  void operator()(const char*, std::uint8_t&) { size += 1; }
  void operator()(const char*, double&) { size += 8; }
  template <std::size_t N, std::size_t P>
  void operator()(const char*, Text<N, P>&) { size += N; }
  std::size_t size = 0;
};

// The byte image of a record.
template <class R>
std::vector<std::uint8_t> to_image(const R& record) {
  std::vector<std::uint8_t> out;
  ByteWriter w(out);
  visit(w, const_cast<R&>(record));  // the writer only reads the fields
  return out;
}

// Reads an image over a record; returns true when the image covered it whole.
template <class R>
bool from_image(R& record, std::span<const std::uint8_t> in) {
  ByteReader r(in);
  visit(r, record);
  return r.complete();
}

template <class R>
std::size_t image_size(const R& record) {
  ByteCounter c;
  visit(c, const_cast<R&>(record));
  return c.size;
}

}  // namespace arkn
