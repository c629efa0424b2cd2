#!/usr/bin/env bash
# The MSI as a user meets it, under the test's own Wine: an older version
# installed, then this one over it (an upgrade in place: one entry in the
# installed programs, the old version's files gone; the entry says where
# the program is, what it is, and shows its icon), the program started
# from its Start-menu shortcut, an older version refused over it, and the
# uninstall leaving nothing behind: files, shortcut, registry entries.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${ZENDRIK_MSI:?}" "${ZENDRIK_ICO:?}" "${ZENDRIK_VERSION:?}" "${WINDOWS_PACKAGING_SETTINGS:?}" "${MSI_SCRIPT:?}"

# Names the product in every version, so that Windows Installer can find
# the older one: it must never change.
upgrade_code='{6F1E5A52-3B0C-4F7E-9A55-1D2C3B4A5F60}'
property() { msiinfo export "$1" Property | awk -F'\t' -v n="$2" '$1 == n { print $2 }' | tr -d '\r'; }
[[ $(property "$ZENDRIK_MSI" UpgradeCode) == "$upgrade_code" ]] \
    || fail "UpgradeCode $(property "$ZENDRIK_MSI" UpgradeCode), expected $upgrade_code"
[[ $(property "$ZENDRIK_MSI" ProductVersion) == "$ZENDRIK_VERSION" ]] || fail "ProductVersion is not $ZENDRIK_VERSION"
[[ $(property "$ZENDRIK_MSI" ALLUSERS) == 1 ]] || fail "not a per-machine package"

# An older release of the same package, with a translation catalogue of a
# language that this one lacks: the upgrade must take it away.
printf 'a catalogue\n' >"$E2E_TMP/zendrik.mo"
cat >"$E2E_TMP/old-settings.cmake" <<CMAKE
include("$WINDOWS_PACKAGING_SETTINGS")
set(ZENDRIK_CATALOGUE_LANGUAGES eo)
set(ZENDRIK_CATALOGUES "$E2E_TMP/zendrik.mo")
CMAKE
old_msi=$E2E_TMP/zendrik-0.9.0-x64.msi
cmake -D "SETTINGS=$E2E_TMP/old-settings.cmake" -D VERSION=0.9.0 -D "OUTPUT=$old_msi" -P "$MSI_SCRIPT" \
    >"$E2E_TMP/old-msi.log" 2>&1 || { cat "$E2E_TMP/old-msi.log" >&2; fail "could not build the older MSI"; }
old_code=$(property "$old_msi" ProductCode)
new_code=$(property "$ZENDRIK_MSI" ProductCode)
[[ $old_code != "$new_code" ]] || fail "versions 0.9.0 and $ZENDRIK_VERSION share the ProductCode $new_code"

drive_c=$WINEPREFIX/drive_c
install_dir=$drive_c/Program\ Files/Zendrik
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# Windows puts a per-machine shortcut in ProgramData's Start menu; Wine
# resolves that folder to the user's own.
start_menus=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs)

msiexec() {
    local status=0
    wine msiexec "$@" /qn >"$E2E_TMP/msiexec.log" 2>&1 || status=$?
    return "$status"
}
shortcuts() {
    local menu
    for menu in "${start_menus[@]}"; do
        [[ -e $menu/Zendrik.lnk ]] && echo "$menu/Zendrik.lnk"
    done
    return 0
}
# The uninstall entries named Zendrik: "{ProductCode} DisplayVersion".
entries() {
    wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk '
        /^HKEY/ { key = $0; sub(/.*\\/, "", key); name = ""; version = "" }
        $1 == "DisplayName" { name = substr($0, index($0, $3)) }
        $1 == "DisplayVersion" { version = $3 }
        /^$/ && name == "Zendrik" { print key, version; name = "" }
        END { if (name == "Zendrik") print key, version }'
}
installed_files() {
    (cd "$install_dir" 2>/dev/null && find . -type f -printf '%P\n' | LC_ALL=C sort)
}

msiexec /i "$(winepath -w "$old_msi")" || fail "installing 0.9.0 ended with status $?"
[[ $(entries) == "$old_code 0.9.0" ]] || fail "after installing 0.9.0 the entries are: $(entries)"
[[ $(installed_files) == $'LICENSE.txt\nlocale/eo/LC_MESSAGES/zendrik.mo\nzendrik.exe' ]] \
    || fail "0.9.0 installed: $(installed_files)"

msiexec /i "$(winepath -w "$ZENDRIK_MSI")" || fail "upgrading to $ZENDRIK_VERSION ended with status $?"
[[ $(entries) == "$new_code $ZENDRIK_VERSION" ]] \
    || fail "after the upgrade the entries are: $(entries) (expected $new_code $ZENDRIK_VERSION alone)"
expected=$(printf '%s\n' LICENSE.txt "$(catalogues_in "")" zendrik.exe)
[[ $(installed_files) == "$expected" ]] || fail "after the upgrade the folder holds: $(installed_files)"
grep -q 'Permission is hereby granted' "$install_dir/LICENSE.txt" || fail "LICENSE.txt holds no licence"
cmp -s "$install_dir/zendrik.exe" "$(dirname "$ZENDRIK_MSI")/zendrik.exe" || fail "the installed zendrik.exe is not the built one"
mapfile -t links < <(shortcuts)
((${#links[@]} == 1)) || fail "Start-menu shortcuts: ${links[*]:-none}"
for value in Publisher UninstallString; do
    wine reg query "$uninstall_key\\$new_code" /v "$value" >/dev/null 2>&1 || fail "the uninstall entry has no $value"
done
# What Settings > Apps shows of the entry: where the program is and what it
# is. The folder as Windows writes it, with its backslash at the end.
entry_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v n="$2" '$1 == n { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}
[[ $(entry_value "$uninstall_key\\$new_code" InstallLocation) == "C:\\Program Files\\Zendrik\\" ]] \
    || fail "the entry's InstallLocation is '$(entry_value "$uninstall_key\\$new_code" InstallLocation)'"
[[ $(entry_value "$uninstall_key\\$new_code" Comments) == 'A window in which the word Testing bounces up and down' ]] \
    || fail "the entry's Comments are '$(entry_value "$uninstall_key\\$new_code" Comments)'"
# The entry's icon: Windows Installer keeps the package's icon in its own
# folder and names it in the product's registration, which Settings reads
# for the entry (and copies into DisplayIcon, which Wine 8 does not).
products_key='HKLM\Software\Classes\Installer\Products'
product_icon=$(wine reg query "$products_key" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY/ { name = ""; icon = "" }
    $1 == "ProductName" { name = substr($0, index($0, $3)) }
    $1 == "ProductIcon" { icon = substr($0, index($0, $3)) }
    name == "Zendrik" && icon != "" { print icon; exit }')
[[ $product_icon == "C:\\windows\\Installer\\$new_code\\"* ]] || fail "the product's registration names the icon '$product_icon'"
cmp -s "$(winepath -u "$product_icon")" "$ZENDRIK_ICO" || fail "$product_icon is not the program's icon"
# The icon comes from the package's ARPPRODUCTICON and its Icon table.
[[ $(property "$ZENDRIK_MSI" ARPPRODUCTICON) == zendrik.ico ]] || fail "no ARPPRODUCTICON"
msiinfo export "$ZENDRIK_MSI" Icon | grep -q '^zendrik\.ico'$'\t' || fail "no zendrik.ico in the Icon table"
# Windows turns a shortcut whose target is a feature into an advertised one,
# which starts through Windows Installer and shows the program's icon only
# if the package gives it one; Wine makes a plain link of either kind. So
# the package is read: the target must be the program's file itself.
target=$(msiinfo export "$ZENDRIK_MSI" Shortcut | tr -d '\r' | awk -F'\t' '$3 == "Zendrik" { print $5 }')
[[ $target == '[#zendrik.exe]' ]] || fail "the shortcut's target is '$target', expected the file [#zendrik.exe]"

# A user starts it from the Start menu: Windows' start opens the shortcut.
ZENDRIK=start
app_start /wait /unix "${links[0]}"
app_wait_window
command_line=$(window_command_line)
[[ $command_line == *'C:\Program Files\Zendrik\zendrik.exe'* ]] || fail "the shortcut started $command_line"
app_close_with_alt_f4
app_ends_cleanly Alt+F4 "the program started from the shortcut"

# An older version does not go over a newer one.
if msiexec /i "$(winepath -w "$old_msi")"; then
    fail "0.9.0 installed over $ZENDRIK_VERSION"
fi
[[ $(entries) == "$new_code $ZENDRIK_VERSION" ]] || fail "after the refused downgrade the entries are: $(entries)"

msiexec /x "$(winepath -w "$ZENDRIK_MSI")" || fail "uninstalling ended with status $?"
[[ ! -e $install_dir ]] || fail "left behind in Program Files: $(find "$install_dir")"
[[ -z $(shortcuts) ]] || fail "left behind: $(shortcuts)"
[[ -z $(entries) ]] || fail "uninstall entries left behind: $(entries)"
[[ ! -e $(winepath -u "$product_icon") ]] || fail "the entry's icon is left behind: $product_icon"
for key in "$uninstall_key\\$new_code" "$uninstall_key\\$old_code" 'HKLM\Software\Zendrik'; do
    if wine reg query "$key" >/dev/null 2>&1; then
        fail "registry key left behind: $key"
    fi
done
echo "ok: 0.9.0 installed, upgraded in place to $ZENDRIK_VERSION, started from its shortcut, a downgrade refused, uninstalled without a trace"
