// Where the program file keeps its resource pack: bytes the build embeds.
#include "resources/resource_pack.h"

extern "C" const uint8_t tw_resource_pack_begin[];
extern "C" const uint8_t tw_resource_pack_end[];

platform::ResourcePack ProgramResources() {
    return {tw_resource_pack_begin, static_cast<size_t>(tw_resource_pack_end - tw_resource_pack_begin)};
}
