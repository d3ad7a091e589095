// Writes a fuzz target's seed files into the folder named on the command line.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Pairs a file name with its contents for WriteSeedFolder, whose result the seed makers return as
// their exit code: 0 when every seed is written, 1 at the first that fails, 2 for wrong arguments.
struct SeedFile {
    const char* name;
    std::vector<uint8_t> bytes;
};

inline int WriteSeedFolder(int argc, char** argv, const std::vector<SeedFile>& seeds) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // The result is ignored because the folder may already exist; if it could not be made, the
    // first fopen fails and is reported.
    mkdir(folder.c_str(), 0755);
    for (const SeedFile& seed : seeds) {
        const std::string path = folder + "/" + seed.name;
        FILE* file = std::fopen(path.c_str(), "wb");
        // An empty seed counts as written, as 0 bytes written equals its size of 0.
        bool written = file && std::fwrite(seed.bytes.data(), 1, seed.bytes.size(), file) == seed.bytes.size();
        if (file && std::fclose(file) != 0) written = false;
        if (!written) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
