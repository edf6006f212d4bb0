// The reader of input scripts.
#include "platform/script.h"

#include <cctype>
#include <charconv>

#include "model/cp866.h"

namespace arkn {

namespace {

// Reads input scripts line by line into events. The script reader cuts the text into numbered
// lines and gives each to the line reader, which picks the event by its first word and lets small
// helpers take key names, numbers and buttons off the remainder. Those helpers work on views into
// the caller's text and shorten them as they go, so the order of calls is the order of words in
// the line. A bad line yields an error message and reading goes on with the next.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits off the first blank-separated word of `s`.
std::string_view next_word(std::string_view& s) {
  // An empty result means that no word is left, which callers treat as a missing argument.
  s = trim(s);
  std::size_t n = 0;
  while (n < s.size() && !std::isspace(static_cast<unsigned char>(s[n]))) ++n;
  std::string_view w = s.substr(0, n);
  s.remove_prefix(n);
  return w;
}

// Ignores case for the words of a script. The casts are needed because tolower is undefined for
// negative char values, which UTF-8 bytes can give.
bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool to_int(std::string_view w, int& v) {
  if (w.empty()) return false;
  auto r = std::from_chars(w.data(), w.data() + w.size(), v);
  // The whole word must be used up: "12px" stops at "p" and fails, as does a number too large for
  // int. A minus sign is accepted.
  return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

// "Shift+Ctrl+F5": the modifiers, then the key by name.
bool parse_key(std::string_view name, ScriptEvent& ev, std::string& error) {
  static constexpr std::string_view kPrefixes[] = {"shift+", "ctrl+", "alt+"};
  bool more = true;
  // Passes repeat until none strips a prefix, so the order is free: "Ctrl+Shift+A" loses "Ctrl+"
  // in the first pass and "Shift+" in the second.
  while (more && name.size() > 1) {
    more = false;
    for (int i = 0; i < 3; ++i) {
      std::string_view p = kPrefixes[i];
      // Something must remain after the prefix, so a bare "shift+" is looked up as a key name
      // instead of leaving an empty one.
      if (name.size() > p.size() && iequals(name.substr(0, p.size()), p)) {
        (i == 0 ? ev.mods.shift : i == 1 ? ev.mods.ctrl : ev.mods.alt) = true;
        name.remove_prefix(p.size());
        more = true;
      }
    }
  }
  ev.key = key_by_name(name);
  if (ev.key == Key::None) {
    error = "unknown key \"" + std::string(name) + "\"";
    return false;
  }
  return true;
}

// X Y [left|right|middle] of click, down and up.
bool parse_button(std::string_view rest, ScriptEvent& ev, std::string& error) {
  // The || runs left to right, so X is taken off before Y.
  if (!to_int(next_word(rest), ev.x) || !to_int(next_word(rest), ev.y)) {
    error = "expected X Y";
    return false;
  }
  std::string_view b = next_word(rest);
  if (b.empty() || iequals(b, "left")) ev.button = kButtonLeft;
  else if (iequals(b, "right")) ev.button = kButtonRight;
  else if (iequals(b, "middle")) ev.button = kButtonMiddle;
  else {
    error = "unknown button \"" + std::string(b) + "\"";
    return false;
  }
  // The comma expression stores the message and yields false.
  return trim(rest).empty() || (error = "unexpected text after the button", false);
}

}  // namespace

bool parse_script_line(std::string_view line, ScriptEvent& ev, bool& blank, std::string& error) {
  // Starts from defaults, so that modifiers or a button of an earlier line do not carry over.
  ev = ScriptEvent{};
  std::string_view s = trim(line);
  blank = s.empty() || s.front() == '#';
  if (blank) return true;
  std::string_view op = next_word(s);
  std::string_view rest = trim(s);
  if (iequals(op, "key")) {
    ev.op = ScriptOp::Key;
    return parse_key(rest, ev, error);
  }
  if (iequals(op, "text")) {
    ev.op = ScriptOp::Text;
    // Everything after the one blank that follows the word, blanks included.
    std::string_view raw = line.substr(line.find_first_not_of(" \t") + 4);
    if (!raw.empty()) raw.remove_prefix(1);
    bool ok = true;
    ev.text = cp866_from_utf8(raw, &ok);
    if (!ok) error = "text has characters outside code page 866";
    return ok;
  }
  if (iequals(op, "click") || iequals(op, "down") || iequals(op, "up")) {
    ev.op = iequals(op, "click") ? ScriptOp::Click : iequals(op, "down") ? ScriptOp::Down : ScriptOp::Up;
    return parse_button(rest, ev, error);
  }
  if (iequals(op, "move")) {
    ev.op = ScriptOp::Move;
    if (to_int(next_word(rest), ev.x) && to_int(next_word(rest), ev.y) && trim(rest).empty())
      return true;
    error = "expected move X Y";
    return false;
  }
  if (iequals(op, "wait")) {
    ev.op = ScriptOp::Wait;
    if (to_int(next_word(rest), ev.ms) && ev.ms >= 0 && trim(rest).empty()) return true;
    error = "expected wait MILLISECONDS";
    return false;
  }
  if (iequals(op, "shot")) {
    ev.op = ScriptOp::Shot;
    // The whole remainder is the name, so a file name may contain blanks.
    ev.text = std::string(rest);
    if (!ev.text.empty()) return true;
    error = "expected shot FILE";
    return false;
  }
  if (iequals(op, "close")) {
    ev.op = ScriptOp::Close;
    return rest.empty() || (error = "unexpected text after close", false);
  }
  error = "unknown event \"" + std::string(op) + "\"";
  return false;
}

Script parse_script(std::string_view utf8) {
  Script out;
  int number = 0;
  // The text after the last newline counts as a line only if it is not empty, so "a\nb\n" gives
  // two lines. An empty script passes once as a blank line.
  while (!utf8.empty() || number == 0) {
    std::size_t end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    utf8 = end == std::string_view::npos ? std::string_view{} : utf8.substr(end + 1);
    ++number;
    // Lines ending in CR LF would otherwise leave the CR at the end of typed text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ScriptEvent ev;
    bool blank = false;
    std::string error;
    if (!parse_script_line(line, ev, blank, error)) out.errors.push_back({number, error});
    else if (!blank) {
      // Blank and comment lines are counted too, so the number matches the line in the script
      // file.
      ev.line = number;
      out.events.push_back(std::move(ev));
    }
  }
  return out;
}

}  // namespace arkn
