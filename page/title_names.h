// The names on the 51 title strips, strip t being the title of page number t.
#pragma once

// Strip t is the colour t % kTitleStripColours of the strips' bright colours;
// the blank strips, for a page's own title, come in the same colours.
inline constexpr int kTitleStripColours = 7;

// Strips 0, 4, 8, 9, 16 and 37 name the six pages that come with the
// program; the others are ready for more pages.
inline constexpr const char* kTitleNames[51] = {
    "My Garden",     "At the Zoo",    "Rainy Day",     "Birthday Party", "Happy Farm",    "Pirate Ship",
    "Snowy Day",     "Fairy Forest",  "Under the Sea", "Space Trip",     "Train Ride",    "Bug Picnic",
    "Jungle Fun",    "Bake a Cake",   "Circus Time",   "Robot Friends",  "Dino Park",     "Beach Day",
    "Teddy's Tea",   "Fire Engine",   "Hot Air Balloon", "Pet Shop",     "Magic Garden",  "Treehouse",
    "Big Trucks",    "Rainbow Land",  "Penguin Pals",  "Ice Cream",      "Music Time",    "Busy Town",
    "Farm Tractor",  "Kite Flying",   "Night Sky",     "Duck Pond",      "Toy Box",       "Happy Bakery",
    "Monster Party", "The Castle",    "Camping Trip",  "Airport",        "Fruit Basket",  "Bath Time",
    "Puppy Play",    "Autumn Leaves", "Spring Flowers", "Funny Faces",   "Race Cars",     "Playground",
    "Mermaid Cove",  "Owl Wood",      "Sweet Dreams",
};
