#include "kinematics/module_message.h"

#include <cstdio>
#include <cstring>

namespace arkn {
namespace {

ModuleMessageSink g_sink = nullptr;
void* g_user = nullptr;

// The two halves of the message around the contour number, as code page 866
// bytes: " Контур " and " - Модуль не описан в пpогpамме   ". The "p" of
// "пpогpамме" are Latin letters, as the program has always shown them.
constexpr char kPrefix[] = " \x8A\xAE\xAD\xE2\xE3\xE0 ";
constexpr char kSuffix[] = " - \x8C\xAE\xA4\xE3\xAB\xEC \xAD\xA5 \xAE\xAF\xA8\xE1\xA0\xAD \xA2 \xAFp\xAE\xA3p\xA0\xAC\xAC\xA5   ";

}  // namespace

void set_module_message_sink(ModuleMessageSink sink, void* user) {
  g_sink = sink;
  g_user = user;
}

// Room for the reason that may follow the message: the rest of a screen row.
constexpr std::size_t kReasonRoom = 40;

void report_undefined_module(int contur, std::string_view reason) {
  if (!g_sink) return;
  char text[sizeof kPrefix + 12 + sizeof kSuffix + kReasonRoom];
  std::size_t len = sizeof kPrefix - 1;
  std::memcpy(text, kPrefix, len);
  const int n = std::snprintf(text + len, 13, "%3d", contur);
  len += static_cast<std::size_t>(n > 0 ? n : 0);
  std::memcpy(text + len, kSuffix, sizeof kSuffix - 1);
  len += sizeof kSuffix - 1;
  const std::size_t extra = reason.size() < kReasonRoom ? reason.size() : kReasonRoom;
  if (extra > 0) std::memcpy(text + len, reason.data(), extra);
  len += extra;
  g_sink(g_user, contur, std::string_view(text, len));
}

}  // namespace arkn
