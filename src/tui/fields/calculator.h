#pragma once
// The small calculator inside a real field: numbers typed one after another,
// joined by "*", "/", "+" and "-", the result stored in the field's value at
// every operator and at "=" or Enter.
#include <cstdint>

#include "tui/fields/number_text.h"

namespace arkn::tui {

class Calculator {
 public:
  // What the field shows.
  enum class Shows {
    Value,   // the value as it was when the field took the focus: it is the number
    Result,  // the result after an operator: no number typed yet
    Typed,   // a number the user is typing or editing
  };

  // Starts on `value` in a field `width` cells wide; "-" may start a number
  // when `minus` is set.
  void start(double value, int width, bool minus);

  // One character typed into the field, with `value` the field's value.
  // Returns kFieldChanged after an operator, kFieldKept after typing,
  // kFieldLeave for "=" (the number was evaluated) and for characters the
  // field does not take (nothing evaluated).
  std::int16_t type(std::uint8_t ch, double& value);
  // Evaluates the number typed so far with the pending operation into `value`.
  void evaluate(double& value);

  CellText& edit() { return edit_; }
  const CellText& edit() const { return edit_; }
  Shows shows() const { return shows_; }
  // The cursor was moved or a character deleted: the text is being edited.
  void edited() { if (shows_ == Shows::Value) shows_ = Shows::Typed; }

 private:
  bool at_start() const { return shows_ == Shows::Result || edit_.cursor == 0; }
  bool after_exponent() const;
  void put_digit(char ch);
  void put_sign(char ch);
  void operation(char op, double& value);

  CellText edit_;
  Shows shows_ = Shows::Value;
  char pending_ = 0;     // "*", "/", "+", "-", or 0 for none
  double result_ = 0.0;  // the result so far
  bool minus_ = false;
};

}  // namespace arkn::tui
