/*
 * Turns typed characters into numbers and applies the operators strictly left to right. Digits and
 * signs edit the text; an operator, "=" or Enter evaluates it with the pending operation and
 * writes the running result to the caller's value. Which number counts depends on shows_: the
 * stored value, the parsed text, or none just after an operator. start() comes first, since it
 * sets the width and the running result.
 */
#include "tui/fields/calculator.h"

#include "tui/codes.h"
#include "tui/fields/field.h"

namespace arkn::tui {

void Calculator::start(double value, int width, bool minus) {
  edit_ = {format_real(value, width), 0, width};
  shows_ = Shows::Value;
  pending_ = 0;
  result_ = value;
  minus_ = minus;
}

bool Calculator::after_exponent() const {
  if (shows_ == Shows::Result || edit_.cursor == 0) return false;
  const auto at = static_cast<std::size_t>(edit_.cursor - 1);
  return at < edit_.text.size() && (edit_.text[at] == 'e' || edit_.text[at] == 'E');
}

void Calculator::put_digit(char ch) {
  if (shows_ == Shows::Result) edit_ = {std::string(), 0, edit_.width};
  shows_ = Shows::Typed;
  edit_.write(ch);
}

void Calculator::put_sign(char ch) {
  if (after_exponent()) {
    put_digit(ch);
    return;
  }
  // A sign at the start goes in front of the number instead of over its
  // first digit.
  if (shows_ == Shows::Result) edit_ = {std::string(), 0, edit_.width};
  shows_ = Shows::Typed;
  std::string& t = edit_.text;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t[0] = ch;
  else if (static_cast<int>(t.size()) < edit_.width) t.insert(t.begin(), ch);
  else t[0] = ch;
  edit_.cursor = 1;
}

void Calculator::evaluate(double& value) {
  double x = 0.0;
  bool have = false;
  if (shows_ == Shows::Value) {
    // Nothing typed: the number is the value itself, not its rounded display.
    x = value;
    have = true;
  } else if (shows_ == Shows::Typed) {
    x = parse_real_text(edit_.text, have);
  }
  // With no number, as right after an operator, value stays and the caller only replaces the
  // pending operator: "*" then "/" divides.
  if (!have) return;
  // From a value of 5 the keys *2+3*4= give 10, 13 and then 52. Division by zero keeps the result
  // so far.
  switch (pending_) {
    case '*': result_ *= x; break;
    case '/': if (x != 0.0) result_ /= x; break;
    case '+': result_ += x; break;
    case '-': result_ -= x; break;
    default: result_ = x; break;
  }
  value = result_;
}

void Calculator::operation(char op, double& value) {
  evaluate(value);
  pending_ = op;
  edit_ = {format_real(result_, edit_.width), 0, edit_.width};
  shows_ = Shows::Result;
}

std::int16_t Calculator::type(std::uint8_t ch, double& value) {
  const char c = static_cast<char>(ch);
  if ((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E') {
    put_digit(c);
    return kFieldKept;
  }
  if (c == '+' && (at_start() || after_exponent())) {
    put_sign(c);
    return kFieldKept;
  }
  // Without minus_, a "-" at the start falls through and subtracts; after an exponent, as in "1e",
  // it is a sign either way.
  if (c == '-' && (after_exponent() || (minus_ && at_start()))) {
    put_sign(c);
    return kFieldKept;
  }
  if (c == '*' || c == '/' || c == '+' || c == '-') {
    operation(c, value);
    return kFieldChanged;
  }
  if (c == '=' || ch == kChEnter) {
    operation(0, value);
    edit_.text = format_real(value, edit_.width);
    shows_ = Shows::Value;
    return kFieldLeave;
  }
  if (ch == kChBackspace) {
    // Must leave the Value state, or evaluation would use the stored value and ignore the edited
    // text.
    edited();
    edit_.backspace();
    return kFieldKept;
  }
  return kFieldLeave;
}

}  // namespace arkn::tui
