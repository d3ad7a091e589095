// The ids of the screen's controls, which are also their child-window ids
// and the commands they send.
#pragma once

constexpr int ID_QUIT = 1001;
constexpr int ID_PRINT = 1002;
constexpr int ID_CLEAR = 1003;
constexpr int ID_INFO = 1005;
constexpr int ID_PREV_PAGE = 1006;
constexpr int ID_NEXT_PAGE = 1007;
constexpr int ID_OK = 1008;
constexpr int ID_GROUP_FIRST = 2000;
constexpr int ID_SWATCH_FIRST = 2008;
