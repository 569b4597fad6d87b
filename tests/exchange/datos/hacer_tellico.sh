#!/bin/bash
# Remakes tellico_libros.tc and tellico_bibliografia.tc with the real Tellico
# (Debian package tellico), driven over DBus on a virtual display:
#   xvfb-run -a dbus-run-session tests/exchange/datos/hacer_tellico.sh
# The files are kept in the tree, so the tests do not need Tellico.
set -e
OUT=${OUT:-$(cd "$(dirname "$0")" && pwd)}
TMP=$(mktemp -d)
cp "$OUT/tellico_bibliografia.bib" "$TMP/libros.bib"
export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"
export XDG_RUNTIME_DIR=$TMP/rt; mkdir -p $XDG_RUNTIME_DIR; chmod 700 $XDG_RUNTIME_DIR
export HOME=$TMP/home; mkdir -p $HOME
tellico --nofile > $TMP/tellico.log 2>&1 &
TP=$!
sleep 12
S="dbus-send --session --print-reply=literal --dest=org.kde.tellico"
C="$S /Collections org.kde.tellico"
add() { $C.addEntry | awk '{print $2}'; }
set_() { $C.setEntryValue int32:$1 string:"$2" string:"$3" >/dev/null; }
addv() { $C.addEntryValue int32:$1 string:"$2" string:"$3" >/dev/null; }
E=$(add); echo "entry $E"
set_ $E title "Cien años de soledad"
addv $E author "Gabriel García Márquez"
set_ $E publisher "Sudamericana"
set_ $E isbn "84-376-0494-X"
set_ $E pub_year 1967
set_ $E edition "Primera edición"
set_ $E pages 471
addv $E language "Spanish"
addv $E genre "Novela"
addv $E keyword "realismo mágico"
set_ $E rating 5
set_ $E read true
set_ $E comments "Regalo de \"Ana\", dedicado"
set_ $E binding "Hardback"
E=$(add); echo "entry $E"
set_ $E title "Good Omens"
addv $E author "Terry Pratchett"
addv $E author "Neil Gaiman"
set_ $E publisher "Gollancz"
set_ $E isbn "978-0-575-04800-6"
set_ $E pub_year 1990
set_ $E rating 3
set_ $E loaned true
addv $E language "English"
E=$(add); echo "entry $E"
set_ $E title "Libro sin ISBN"
addv $E author "Autor Desconocido"
set_ $E pub_year 2001
E=$(add); echo "entry $E"
addv $E author "Sin Título"
set_ $E publisher "Nadie"
$S /Tellico org.kde.tellico.exportZip string:$OUT/tellico_libros.tc
$S /Tellico org.kde.tellico.importBibtex string:$TMP/libros.bib string:replace
$S /Tellico org.kde.tellico.exportZip string:$OUT/tellico_bibliografia.tc
kill $TP
rm -rf "$TMP"
