#!/usr/bin/env bash
# Installs every Debian package Vornidex needs to build, run and test.
# Safe to run again: apt skips what is already installed.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git
  # the code format (tools/format-check; Debian 12's clang-format is version 14)
  clang-format
  # fuzzing (tools/fuzz): clang and its libFuzzer runtime
  clang libclang-rt-14-dev
  # Qt 5
  qtbase5-dev qtbase5-dev-tools qttools5-dev-tools qt5-image-formats-plugins libqt5svg5-dev
  # libraries
  libfreetype-dev libqrencode-dev libzint-dev libjbig-dev libstb-dev libfreexl-dev libgsf-1-dev
  libcurl4-openssl-dev
  # fonts the build turns into the built-in font data
  fonts-wqy-microhei unifont xfonts-wqy xfonts-base
  # action icons of the main window
  adwaita-icon-theme
  # Qt's own texts (file dialogs, standard buttons, key names) in the interface language
  qttranslations5-l10n
  # interface fonts for Thai and Japanese, which otherwise fall back to bitmap or Chinese glyphs
  fonts-thai-tlwg fonts-ipafont
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  zbar-tools jbigkit-bin zint imagemagick python3 python3-xlwt python3-xlrd
  # ssconvert, which made the committed .xls fixtures whose formulas store their results
  gnumeric
  # a comma-decimal locale is compiled from its sources for the spreadsheet tests
  locales
  # display for whole-program runs
  xvfb xauth libx11-dev
)

# --bench also installs what the start-up benchmark compares with (the free label designer
# gLabels); the tests and CI do not need it.
if [ "${1:-}" = "--bench" ]; then
  packages+=(glabels)
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq || true
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
