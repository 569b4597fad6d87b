#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors) and runs
# every test headless. Tests make their own catalogues in temporary folders.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ROOT="$(tomeo_root)"
tomeo_install_packages
cmake -S "$ROOT" -B "$ROOT/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$ROOT/build-test"
cd "$ROOT/build-test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 600
