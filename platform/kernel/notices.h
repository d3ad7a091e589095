// Lines for the grown-up who started the program: each fault that would
// otherwise pass in silence is told once on stderr, never on the child's screen.
#pragma once

#include <string>

namespace platform {

// "tintwell17: <line>" on stderr.
void TellGrownUp(const std::string& line);
// The same, unless a line with this key was told already in this run.
void TellGrownUpOnce(const std::string& key, const std::string& line);
// Lets the line of `key` be told again, once the fault behind it has gone.
void ForgetNotice(const std::string& key);

}  // namespace platform
