// The resources built into the program file.
#pragma once

#include "platform/kernel/resources.h"

const platform::ResourceTable& ProgramResources();
