// The string table of the program file.
#include "resources/resource_table.h"

namespace {

constexpr platform::StringResource kStrings[] = {
    {1, "Start Up"},
    {2, "Could not start timer."},
    {5, "Tintwell"},
};

}  // namespace

const platform::ResourceTable& ProgramResources() {
    static const platform::ResourceTable table{kStrings, sizeof(kStrings) / sizeof(kStrings[0])};
    return table;
}
