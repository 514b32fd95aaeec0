#!/bin/sh
# Stands in for the system opener: records one call, its arguments NUL-separated.
{ printf '%s\0' "$@"; printf '\036'; } >> "$FAKE_OPENER_LOG"
