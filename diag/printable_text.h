// Text from a file made safe to print in one line on a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 stays as it is; control characters (terminal escapes among them),
// their UTF-8 forms and bytes that are not UTF-8 become \xNN. Past `longest`
// bytes the rest is cut off and "..." put in its place.
std::string PrintableText(std::string_view text, size_t longest = 120);
