#pragma once
// The output every report section writes to: a file, a growing text buffer or
// the printer. Bytes are code page 866.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace arkn {

class CompiledFormat;

class ReportStream {
 public:
  virtual ~ReportStream() = default;

  // Formats with C printf semantics. The format is UTF-8 source text and is
  // converted to code page 866 first, so widths count characters; text
  // arguments must already be code page 866 (unit names, record texts).
  void printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  void vprintf(const char* fmt, std::va_list args);

  // Writes code page 866 bytes as they are.
  void write(std::string_view cp866_bytes) {
    if (sink_) return static_cast<void>(sink_->append(cp866_bytes));
    put(cp866_bytes.data(), cp866_bytes.size());
  }

  // The size of the text a stream that appends to one has; 0 for others.
  std::size_t text_size() const { return sink_ ? sink_->size() : 0; }

  // Makes room in such a text for about n more bytes, so that a long report
  // is not moved again and again as it grows.
  void expect(std::size_t n) {
    if (sink_) sink_->reserve(sink_->size() + n);
  }

 protected:
  // Formats a compiled format through a line and put().
  [[gnu::noinline]] void write_compiled(const CompiledFormat& format, std::va_list args);

  // Formats a format outside the compiled subset by vsnprintf.
  [[gnu::noinline]] void write_uncompiled(const std::string& cp866_fmt, std::va_list args);

  ReportStream() = default;
  // A stream that appends to `sink`: lines are then formatted straight into
  // it instead of through a scratch line and put().
  explicit ReportStream(std::string* sink) : sink_(sink) {}
  ReportStream(const ReportStream&) = default;
  ReportStream& operator=(const ReportStream&) = default;

  virtual void put(const char* data, std::size_t n) = 0;

 private:
  // What printf and vprintf do, in each of them.
  [[gnu::always_inline]] inline void format(const char* fmt, std::va_list args);

  std::string* sink_ = nullptr;  // the string the stream appends to, or none
};

// A report kept in memory.
class StringReport : public ReportStream {
 public:
  std::string text;

  // Each report appends to its own text, a copy too.
  StringReport() : ReportStream(&text) {}
  StringReport(const StringReport& other) : ReportStream(&text), text(other.text) {}
  StringReport(StringReport&& other) noexcept : ReportStream(&text), text(std::move(other.text)) {}
  StringReport& operator=(const StringReport& other) {
    text = other.text;
    return *this;
  }
  StringReport& operator=(StringReport&& other) noexcept {
    text = std::move(other.text);
    return *this;
  }

 protected:
  void put(const char* data, std::size_t n) override { text.append(data, n); }
};

}  // namespace arkn
