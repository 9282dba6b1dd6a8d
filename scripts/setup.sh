#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Skips what is already installed, so it is safe to run again.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  # PDF engine (static MuPDF and the libraries it links)
  libmupdf-dev libmujs-dev libgumbo-dev libopenjp2-7-dev libjbig2dec0-dev
  libjpeg-dev libfreetype-dev libharfbuzz-dev
  # text library, window program, command line
  libtinyxml-dev qt6-base-dev libutfcpp-dev libcli11-dev libmimalloc-dev
  # English words built into the engine, for hyphens at line ends
  wbritish
  # text recognition in scanned pages: Tesseract, its language models and
  # its orientation and script detection
  libtesseract-dev tesseract-ocr-eng tesseract-ocr-deu tesseract-ocr-fra tesseract-ocr-spa
  tesseract-ocr-chi-sim tesseract-ocr-osd
  # running the window program and its tests without a display
  xvfb xauth
  # Chinese texts of the shipped language file, and Qt's own texts translated
  fonts-wqy-microhei qt6-translations-l10n
  # checks the desktop entry
  desktop-file-utils
  # fuzzing (scripts/fuzz.sh): clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # JSON-lines records of the command line
  nlohmann-json3-dev
  # the Python module and converting on a Dask cluster
  python3-dev pybind11-dev python3-dask python3-distributed
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
