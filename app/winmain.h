// The program's entry point, called once the platform's services are in place.
#pragma once

#include "platform/win/types.h"

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
