// The words for a system error code, for messages that a person reads.
#pragma once

#include <string>

#include "platform/win/types.h"

// "Access to the file was denied", without the line end; a number when the
// code has no text.
std::string ErrorText(DWORD error);
// The same to stand inside a sentence: "access to the file was denied".
std::string ErrorPhrase(DWORD error);
