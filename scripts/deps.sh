#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the private server need.
set -eu
PKGS="qt6-base-dev qt6-translations-l10n libqt6sql6-mysql mariadb-server galera-4 mariadb-client libmariadb-dev zlib1g-dev libzint-dev libsodium-dev openssl libicu-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev cmake ninja-build g++ pkg-config unzip fonts-liberation2 libcups2-dev cups-daemon cups-client poppler-utils ghostscript xvfb libxcb1-dev"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq $missing >/dev/null
