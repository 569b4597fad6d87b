# Shared by run.sh and test.sh: installs the Debian packages the build needs,
# only those that are missing, so running it again is cheap and harmless.
set -euo pipefail

TOMEO_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  libqt6sql6-ibase libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils
  firebird3.0-server
  xvfb xauth poppler-utils
  qt6-translations-l10n iso-codes
  qt6-charts-dev qt6-svg-dev libzip-dev
  dpkg-dev file lintian desktop-file-utils appstream man-db
)

tomeo_install_packages() {
  local missing=()
  for p in "${TOMEO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    # The tests start a server of their own; the system's one is not wanted.
    if [[ " ${missing[*]} " == *" firebird3.0-server "* ]]; then
      $sudo service firebird3.0 stop >/dev/null 2>&1 || true
      $sudo update-rc.d firebird3.0 disable >/dev/null 2>&1 || true
      $sudo systemctl disable --now firebird3.0 >/dev/null 2>&1 || true
    fi
  fi
}

tomeo_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }
