// The virtual-key codes of the keys the program and its dialogs use, as the
// key messages carry them and the display's backends make them.
#pragma once

#include "platform/win/types.h"

constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;

// A gamepad's buttons, as the system delivers them in key messages.
constexpr UINT VK_GAMEPAD_A = 0xC3;
constexpr UINT VK_GAMEPAD_B = 0xC4;
constexpr UINT VK_GAMEPAD_X = 0xC5;
constexpr UINT VK_GAMEPAD_Y = 0xC6;
constexpr UINT VK_GAMEPAD_RIGHT_SHOULDER = 0xC7;
constexpr UINT VK_GAMEPAD_LEFT_SHOULDER = 0xC8;
constexpr UINT VK_GAMEPAD_LEFT_TRIGGER = 0xC9;
constexpr UINT VK_GAMEPAD_RIGHT_TRIGGER = 0xCA;
constexpr UINT VK_GAMEPAD_DPAD_UP = 0xCB;
constexpr UINT VK_GAMEPAD_DPAD_DOWN = 0xCC;
constexpr UINT VK_GAMEPAD_DPAD_LEFT = 0xCD;
constexpr UINT VK_GAMEPAD_DPAD_RIGHT = 0xCE;
constexpr UINT VK_GAMEPAD_MENU = 0xCF;
constexpr UINT VK_GAMEPAD_VIEW = 0xD0;
constexpr UINT VK_GAMEPAD_LEFT_THUMBSTICK_UP = 0xD3;
constexpr UINT VK_GAMEPAD_LEFT_THUMBSTICK_DOWN = 0xD4;
constexpr UINT VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT = 0xD5;
constexpr UINT VK_GAMEPAD_LEFT_THUMBSTICK_LEFT = 0xD6;
