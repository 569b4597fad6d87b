#!/usr/bin/env bash
# Installs what is missing, builds Tomeo and starts it on its catalogue
# (Data/TOMEO.GDB below the program, created empty the first time).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ROOT="$(tomeo_root)"
tomeo_install_packages
cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$ROOT/build" --target tomeo tomeo-cli
CATALOGUE="$ROOT/build/Data/TOMEO.GDB"
[ -f "$CATALOGUE" ] || "$ROOT/build/tomeo-cli" init "$CATALOGUE"
exec "$ROOT/build/tomeo" "$@"
