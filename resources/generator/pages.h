// The six coloring pages that come with the program, drawn as line art and written as page files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PageFile { std::string name; std::vector<uint8_t> bytes; };  // e.g. "p0004.t17", the whole page file
std::vector<PageFile> MakePages();                          // the six page files
