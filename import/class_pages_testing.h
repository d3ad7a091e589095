// For the tests: the class pages in a folder of the test's own.
#pragma once

#include <string>

// An empty folder puts back the compiled-in one.
void SetClassPagesFolderForTesting(const std::string& folder);
