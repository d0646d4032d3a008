#!/usr/bin/env bash
# Writes the stand-in asset folder for development runs.
#
# The game's art, sounds and fonts are not in this repository. With this folder alone the game
# runs on placeholders and still shows a word wherever a caption goes: each translation text is
# its own key, so a person sees "Logo1" where the real title caption would be. The online coupon
# maps are written empty.
#
# Usage: scripts/make-stand-in-assets.sh OUTPUT_DIR
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 OUTPUT_DIR" >&2
  exit 2
fi
out_dir=$1

# numbered PREFIX FIRST LAST: PREFIXFIRST .. PREFIXLAST
numbered() {
  local n
  for ((n = $2; n <= $3; n++)); do echo "$1$n"; done
}

# Every key the screens read, by section, in the order the screens read them. A key that two
# screens read is listed where it is read first.
title_keys() {
  echo Logo1 Logo2 Logo3                      # title screen
  numbered Menu 1 10                          # lobby from here on
  numbered LvInfo 1 4
  numbered Menu 11 26
  numbered Achv 1 18
  echo Menu27 Menu28
  numbered ZizereInfo 1 6
  numbered VeronicaInfo 1 6
  numbered KarminaInfo 1 6
  numbered ZionInfo 1 6
  numbered Cavalis 1 6
  numbered Asharan 1 6
  echo BuyTitle
  numbered EventName 1 6
  numbered EventTitle 1 7
  echo EventUi1 EventUi2
  numbered Stage 1 3
  echo DayAchvName1 DayAchvName2
  numbered DayAchv 1 12
  numbered Menu 31 37
  echo Menu29 Menu30
  numbered Menu 38 42
  numbered FaceBook 1 3
  echo Push
}

play_keys() {
  echo Loding1 Loding1_1 Loding1_2 Loding2_1 Loding2_2 Loding3_1 Loding3_2 Loding4_1 Loding4_2  # battle
  echo UI1 UI2 Danger1 Danger2 Danger3
  numbered Tutorial 1 13
  numbered BattleMission 1 50
  numbered TimeMission 1 11
  numbered ResultStage 0 7                    # result screen (shares the mission texts)
  numbered LvInfo 1 4
}

stage_keys() {
  numbered Stage2GameMode 1 50                # battle and tower selection
  numbered TimeAttackLock 1 7                 # time-attack selection
  echo StageName1 StageName2
  numbered Stage 1 8
  echo StageUnlock BuyTitle
  echo Stage2Title1 Stage2Title2 Stage2Title3 # tower selection
}

shop_keys() {
  numbered UpgradeName 1 6
  numbered Upgrade 1 16
  echo UnitLvMax UnitLvMax2 UnitLvMax3 UnitName
  numbered Unit 0 15
  numbered UnitInfo 1 15
  echo UnitAbilityInfo UnitAbility
  numbered UnitAbility 1 15
  numbered UnitStatusString 1 3
  numbered UnitStatus 1 15
  echo ItemName
  numbered Item 1 12
  echo ItemInfo1 ItemInfo2 ItemInfo3 ItemInfo5 ItemInfo7 ItemInfo9 ItemInfo10 ItemInfo11
  echo BuyTitle BuyCashTitle
}

etc_keys() {
  numbered Etc 1 20
}

# One JSON section: "NAME": { "Key": "Key", ... }. Keys are plain ASCII names, so no escaping
# is needed; a repeated key is written once.
section() {
  local name=$1 producer=$2 first=1 key
  printf '  "%s": {\n' "$name"
  for key in $($producer | tr ' ' '\n' | awk 'NF && !seen[$0]++'); do
    [ $first -eq 1 ] || printf ',\n'
    printf '    "%s": "%s"' "$key" "$key"
    first=0
  done
  printf '\n  }'
}

document() {
  printf '{\n'
  section TITLE title_keys; printf ',\n'
  section PLAY play_keys; printf ',\n'
  section STAGE stage_keys; printf ',\n'
  section SHOP shop_keys; printf ',\n'
  section ETC etc_keys; printf '\n'
  printf '}\n'
}

mkdir -p "$out_dir"
text=$(document)
for name in translationGN_kr.json translationGN_en.json translationGN_jp.json; do
  # Through a temporary file, so an interrupted build leaves no half-written file.
  printf '%s\n' "$text" >"$out_dir/$name.tmp"
  mv -f "$out_dir/$name.tmp" "$out_dir/$name"
done
# The two online coupon maps (8- and 6-character codes), with no coupon in them: the codes and
# their backend objects are configuration of a release.
for name in translationGN_cpon.json translationGN_cpon2.json; do
  printf '{\n  "COUPON": {}\n}\n' >"$out_dir/$name.tmp"
  mv -f "$out_dir/$name.tmp" "$out_dir/$name"
done
