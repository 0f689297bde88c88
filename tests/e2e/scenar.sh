# Sourced by the scripted-user tests after they set $sample: a private home with a copy of the
# sample data, the output folder the scripted user writes its log and dumps into, the folder
# the garden is saved in, and fail() that shows that log.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail() { echo "FAIL: $*"; [ -f "$home/out/dialogy.log" ] && cat "$home/out/dialogy.log"; exit 1; }
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
cp -r "$sample" "$home/sample-data"
mkdir -p "$home/out" "$home/zahrady"
export HORTANA_E2E_VYSTUP="$home/out" HORTANA_E2E_SOUBOR="$home/zahrady/Zahrada.prj"
