#pragma once
#include <functional>

namespace ui {

// SIGXFSZ never ends the program: a write past the file-size limit fails as on a full disk (a
// program the client starts gets the system's default again: platform/ChildPrograms.h).
// SIGTERM, SIGHUP and SIGINT (a desktop logout or shutdown, a Ctrl+C in the terminal) run the
// handler on the user-interface loop, where it may end the session as the user's Sair does.
void onEndSignals(std::function<void()> handler);
// Runs the handler when one of those signals has arrived since the last run; the loop calls it
// by itself. True when it ran.
bool handleEndSignal();

} // namespace ui
