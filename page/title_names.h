// The names on the 51 title strips, strip t being the title of page number t.
#pragma once

#include "platform/kernel/translation.h"

// Strip t is the colour t % kTitleStripColours of the strips' bright colours;
// the blank strips, for a page's own title, come in the same colours.
inline constexpr int kTitleStripColours = 7;

// Strips 0, 4, 8, 9, 16 and 37 name the six pages that come with the
// program; the others are ready for more pages.
inline constexpr const char* kTitleNames[51] = {
    N_("My Garden"),     N_("At the Zoo"),    N_("Rainy Day"),     N_("Birthday Party"), N_("Happy Farm"),    N_("Pirate Ship"),
    N_("Snowy Day"),     N_("Fairy Forest"),  N_("Under the Sea"), N_("Space Trip"),     N_("Train Ride"),    N_("Bug Picnic"),
    N_("Jungle Fun"),    N_("Bake a Cake"),   N_("Circus Time"),   N_("Robot Friends"),  N_("Dino Park"),     N_("Beach Day"),
    N_("Teddy's Tea"),   N_("Fire Engine"),   N_("Hot Air Balloon"), N_("Pet Shop"),     N_("Magic Garden"),  N_("Treehouse"),
    N_("Big Trucks"),    N_("Rainbow Land"),  N_("Penguin Pals"),  N_("Ice Cream"),      N_("Music Time"),    N_("Busy Town"),
    N_("Farm Tractor"),  N_("Kite Flying"),   N_("Night Sky"),     N_("Duck Pond"),      N_("Toy Box"),       N_("Happy Bakery"),
    N_("Monster Party"), N_("The Castle"),    N_("Camping Trip"),  N_("Airport"),        N_("Fruit Basket"),  N_("Bath Time"),
    N_("Puppy Play"),    N_("Autumn Leaves"), N_("Spring Flowers"), N_("Funny Faces"),   N_("Race Cars"),     N_("Playground"),
    N_("Mermaid Cove"),  N_("Owl Wood"),      N_("Sweet Dreams"),
};
