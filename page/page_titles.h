// The names that the six pages' title strips show, as words for file names and messages.
#pragma once

#include <optional>
#include <string>

// "Happy Farm" for page 0: the name on title strip pageTitleIndex[pageNumber].
const char* PageTitleName(int pageNumber);

// A page made from a parent's picture has a title of its own, kept in a small file beside its page file:
// the page file's header has no room for words, and old page files stay as they were.
std::string OwnTitlePath(const char* pagePath);

// The longest title a page may have, in bytes of UTF-8.
constexpr size_t kLongestTitle = 60;

// True for a title that may name a page and its exported picture: one line, no folder separators, not
// starting with a dot, at most kLongestTitle bytes.
bool IsFitTitle(const std::string& title);

// The own title kept beside the page file at `pagePath`, when there is a fit one.
std::optional<std::string> OwnTitle(const char* pagePath);

// What the page is called: its own title, else its slot's.
std::string PageTitle(int pageNumber);
