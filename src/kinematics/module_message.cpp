#include "kinematics/module_message.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "model/cp866.h"

namespace arkn {
namespace {

ModuleMessageSink g_sink = nullptr;
void* g_user = nullptr;

// The two halves of the message around the contour number, in code page 866
// (converted once; the "p" of "пpогpамме" are Latin letters, as the program
// has always shown them).
const std::string& prefix() {
  static const std::string s = cp866(" Контур ");
  return s;
}
const std::string& suffix() {
  static const std::string s = cp866(" - Модуль не описан в пpогpамме   ");
  return s;
}

}  // namespace

void set_module_message_sink(ModuleMessageSink sink, void* user) {
  g_sink = sink;
  g_user = user;
}

void report_undefined_module(int contur) {
  if (!g_sink) return;
  char text[96];
  const std::string& a = prefix();
  const std::string& b = suffix();
  std::memcpy(text, a.data(), a.size());
  int n = std::snprintf(text + a.size(), sizeof text - a.size(), "%3d", contur);
  std::size_t len = a.size() + static_cast<std::size_t>(n > 0 ? n : 0);
  if (len + b.size() > sizeof text) len = sizeof text - b.size();
  std::memcpy(text + len, b.data(), b.size());
  g_sink(g_user, contur, std::string_view(text, len + b.size()));
}

}  // namespace arkn
