#pragma once
// SIGINT and SIGTERM: the program leaves at once, as "Выйти  без записи" does.

namespace arkn::shell {

// Installs the handlers; a signal then only sets the flag below, and breaks
// off a system call the program is waiting in.
void catch_stop_signals();
// True once SIGINT or SIGTERM arrived.
bool stop_requested();
// Forgets an earlier signal (a new run in the same process).
void clear_stop_request();

}  // namespace arkn::shell
