// The program's log file, log.txt in the current folder, and the last error.
#pragma once

// Empties log.txt, starts the time stamps at 0 and turns the log on; writes
// the header. 0 when log.txt cannot be made (the log stays as it was).
int LogStart();

// Appends one record, "<tenths of a second since LogStart>:  <message>\n".
// With the log off it does nothing and returns 1; 0 when log.txt cannot be
// opened.
int LogMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Logs the text of the last error, if there is one.
void LogLastError();
void ClearLastError();
