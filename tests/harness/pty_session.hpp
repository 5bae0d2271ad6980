// A program run on a pseudo-terminal, as a person at a prompt sees it:
// standard input and standard output are the same terminal, the terminal
// echoes what is typed, and every byte the program writes is kept.
#pragma once

#include <string>
#include <vector>

namespace testing_pty {

class PtySession {
 public:
  // Starts `program` with `args` on a new pseudo-terminal. The terminal does
  // no output processing, so the program's bytes arrive unchanged; input is
  // line-edited and echoed as usual.
  PtySession(const std::string& program, const std::vector<std::string>& args);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Waits until the screen ends with `tail` (10 s at most); false on timeout.
  bool wait_for(const std::string& tail);
  // Types `keys` as a person would (Enter is "\r").
  void type(const std::string& keys);
  // Waits for the program to end (10 s at most); gives its exit status, or
  // -1 when it did not end by itself (see ending_signal).
  int finish();
  // The signal that ended the program, 0 when none did.
  int ending_signal() const { return ending_signal_; }
  // Everything the terminal showed so far.
  const std::string& screen() const { return screen_; }

 private:
  bool pump(int timeout_ms);
  int master_ = -1;
  int pid_ = -1;
  int ending_signal_ = 0;
  std::string screen_;
};

}  // namespace testing_pty
