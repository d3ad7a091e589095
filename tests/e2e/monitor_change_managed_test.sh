#!/usr/bin/env bash
# The same with a window manager, which resizes the full-screen window itself.
TW_WM=managed exec bash "$(dirname "${BASH_SOURCE[0]}")/monitor_change_test.sh" "$@"
