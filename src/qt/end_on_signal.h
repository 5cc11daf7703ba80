#pragma once

namespace orb7::qt {

// SIGTERM, SIGINT and SIGHUP end the event loop, so that the program ends as after its last
// window, cleaning up on the way, instead of dying where it stands. No question is asked:
// whoever sends them wants the program gone. A signal the program was started with ignored
// (nohup) stays ignored; a second one of a kind ends the program at once.
void endOnSignals();

}  // namespace orb7::qt
