#!/usr/bin/env bash
# Runs each command of the content tool on a copy of the content. Usage: content-tool.sh BUILD_FOLDER
set -euo pipefail
build=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$(dirname "$0")"/../../content/{CharacterInfo,DataTable,ui} "$copy"

tool() { "$build/content-tool" --write --content "$copy" "$@"; }
holds() { [[ $(tr -d ' \n' <"$copy/$1") == *"$2"* ]] || { echo "$1 lacks $2" && exit 1; }; }

echo '[{"rank":"D","hp":700,"hits":[100,40]}, {"rank":"C","hp":800,"hits":[0,0]}, {"rank":"B","hp":900,"hits":[0,0]}]' >"$copy/Sheet.json"
tool base-hits Sheet
holds Sheet.json '"hits":[150,60]},{"rank":"B","hp":900,"hits":[225,90]'

tool set-heroes Sheet
holds CharacterInfo/Hero/Tavri.json '"maxHP":700'
tool set-enemies CharacterInfo/Hero/Tavri CharacterInfo/AI_Nib
holds CharacterInfo/AI_Nib.json '"maxHP":700'
holds CharacterInfo/AI_Nib.json '"0":{"dame":100},"1":{"dame":40}'

tool set-icons icons/skull
holds DataTable/Campaign.json '"icons":{"0":"icons/skull"}}'
tool name-talents
holds DataTable/ConfigTalentData.json '"name":"STRENGTH"'
tool copy-layout ui/Map/Map1 ui/Map/Map2
holds ui/Map/Map2.xml "$(tr -d ' \n' <"$copy/ui/Map/Waves.xml" | grep -o 'stops="[^"]*"')"
[[ $(tool find-animation Skill_Volley) == *Marune_beam/* ]]
[[ $(tool pool-entries ui/views) == *'<uIPoolObjects name="MenuView"/>'* ]]
"$build/content-check" --content "$copy" Templates

tool name-enemies
holds DataTable/ConfigFighter.json '"name_show":"ENEMY2"'
! tool set-heroes NoSuchSheet
