// The resource pack built into the program file.
#pragma once

#include "platform/kernel/resources.h"

platform::ResourcePack ProgramResources();
