#!/usr/bin/env bash
# The weaver's application folder as `cmake --install` lays it out: the program, its button
# pictures and Data/ with the sample pattern, and the program starts from there. Installing
# again after the weaver has saved a project leaves every file of Data/ as it was, byte for
# byte, links included; a sample file the weaver deleted comes back; a link at a sample's
# name is kept and nothing is written through it.
#
#   tests/app/install_test.sh CMAKE BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
cmake=$1
build=$(cd "$2" && pwd)
source=$(cd "$3" && pwd)
sample=$source/assets/data/Serge.wif
# The program starts without a display: its start-up is all this looks at.
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d /tmp/tissage-install-XXXXXX)
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Not there yet: the install makes it.
folder=$work/tissage
failed=0
fail() {
  echo "install_test: $*"
  failed=1
}
install_folder() {
  "$cmake" --install "$build" --prefix "$folder" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "install_test: the install failed"; exit 1; }
}
entries() { (cd "$1" && find . -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' '); }

# A fresh folder: exactly the program, its pictures and the sample pattern.
install_folder
[ "$(entries "$folder")" = "Data Dessins Boutons tissage " ] || fail "the folder holds: $(entries "$folder")"
[ -x "$folder/tissage" ] || fail "no program at the top of the folder"
diff -r "$build/Dessins Boutons" "$folder/Dessins Boutons" >/dev/null || fail "the button pictures differ from the build's"
[ "$(entries "$folder/Data")" = "Serge.wif " ] || fail "Data/ holds: $(entries "$folder/Data")"
cmp -s "$sample" "$folder/Data/Serge.wif" || fail "Data/Serge.wif is not the sample"

# The installed program takes the folder it stands in as its application folder: its start
# reads the settings from the Data/ there, making the missing file.
"$folder/tissage" >"$work/program.log" 2>&1 &
program_pid=$!
for _ in $(seq 1200); do
  [ -e "$folder/Data/Configuration.Con" ] && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -e "$folder/Data/Configuration.Con" ]; then
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
else
  cat "$work/program.log"
  fail "the installed program read no settings from its folder's Data/"
fi

# The weaver saves a project, links COM 1 to the adapter, keeps a pattern of their own in
# Data/ and changes the sample; a second install keeps all of it as it is.
"$build/tests/app/make_saved_project" "$folder" "$folder/Data/Serge.wif" 2
[ -s "$folder/Data/Resume.Tis" ] && [ -s "$folder/Data/Resume2.Tis" ] || fail "no saved project to keep"
ln -s /dev/ttyUSB0 "$folder/Data/COM1"
printf '[LIFTPLAN]\r\n1=1,3\r\n2=2,4\r\n' >"$folder/Data/Mine.wif"
printf '; the weaver changed this\r\n' >>"$folder/Data/Serge.wif"
cp -a "$folder/Data" "$work/before"
install_folder
diff -r --no-dereference "$work/before" "$folder/Data" || fail "the second install changed Data/"

# A sample file the weaver deleted comes back; the rest stays.
rm "$folder/Data/Serge.wif"
install_folder
cmp -s "$sample" "$folder/Data/Serge.wif" || fail "the deleted sample did not come back"
diff -r --no-dereference --exclude=Serge.wif "$work/before" "$folder/Data" || fail "restoring the sample changed Data/"

# A link at the sample's name, even one that leads nowhere, stays a link, and the install
# writes nothing through it.
rm "$folder/Data/Serge.wif"
ln -s "$work/patterns/Serge.wif" "$folder/Data/Serge.wif"
install_folder
[ "$(readlink "$folder/Data/Serge.wif")" = "$work/patterns/Serge.wif" ] || fail "the link at the sample's name was replaced"
[ ! -e "$work/patterns" ] || fail "the install wrote through the link at the sample's name"

[ "$failed" -eq 0 ] || exit 1
echo "install_test: passed"
