#!/usr/bin/env bash
# The same through XWayland: the program's X display goes away with the compositor.
TW_XWAYLAND=yes exec bash "$(dirname "${BASH_SOURCE[0]}")/wayland_compositor_gone_test.sh" "$@"
