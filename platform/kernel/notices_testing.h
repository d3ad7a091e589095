// Lets tests read the lines told to the grown-up, and start a run afresh.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The lines told since the last call (without the "tintwell17: " prefix);
// they still reach stderr too.
std::vector<std::string> TakeNoticesForTesting();
// Forgets every key and every line not yet taken, as at process start.
void ResetNoticesForTesting();

}  // namespace platform
