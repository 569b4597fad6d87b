#!/usr/bin/env bash
# Installs what is missing, builds Tomeo for release and makes its Debian
# package: build-package/tomeo_<version>_amd64.deb, to install with
#   sudo apt-get install ./build-package/tomeo_<version>_amd64.deb
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ROOT="$(tomeo_root)"
tomeo_install_packages
cmake -S "$ROOT" -B "$ROOT/build-package" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$ROOT/build-package" --target tomeo tomeo-cli tomeo-skin-previews tomeo-paquete-archivos
cd "$ROOT/build-package"
cpack -G DEB
