// The class's own pages: pages a grown-up put into a machine-wide folder for every user of the computer,
// which a user's slot takes until the child colours it.
#pragma once

#include <string>

// The machine-wide folder that holds SaveTW17/ with the class pages (/var/lib/tintwell17 for a package).
const std::string& ClassPagesFolder();

// The class page of page `number`'s slot, or empty when the class has none.
std::string ClassPagePath(int number);

// Each slot of the pages below the current folder that the child has not coloured yet takes the class page
// for it: a slot with no page, or a blank one that is still the shipped page or an earlier class page of
// that slot. A coloured page, or one on a running copy's screen, is left as it is; a replaced page is kept
// as a backup, as an import keeps it.
void TakeClassPages();
