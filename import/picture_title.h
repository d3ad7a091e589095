// A page's title made from the name of the picture it came from.
#pragma once

#include <string>

// "baby-elephant_02.svg" gives "Baby Elephant": the folder and the ending dropped, the words split at
// anything that is not a letter or a digit, numbers left out, each word started with a capital, cut at a
// word to fit a title. Empty when no word is left.
std::string TitleFromFileName(const std::string& path);
