// The assertion box: says which check failed where and lets the user go on.
#pragma once

// Beeps and shows the box; returns the button that closed it.
int ReportAssertion(const char* check, const char* file, unsigned line);
