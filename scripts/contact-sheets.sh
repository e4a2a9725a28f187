#!/usr/bin/env bash
# contact-sheets.sh [OUT_DIR]: the review pictures of every screen and popup the screen tests
# reach, in English and in Spanish: docs/screens-<suite>-en.png and -es.png (or in OUT_DIR).
# Runs the menus', the popups' and the HUD's screen tests of the checked build twice, once per
# language, each writing its frames (TORVANE_SCREEN_FRAMES), and lays each run's frames out with
# torvane-contact-sheet. The Spanish run compares no stored frame; a test there that reads an
# English text back fails, and is counted but does not stop the sheet.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
dir=${TORVANE_BUILD_DIR:-build/checked}
scripts/build.sh checked menus_tests match_popups_tests match_hud_tests torvane-contact-sheet
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))
declare -A titles=([menus]="The menus" [match_popups]="The popups" [match_hud]="The match screen")
for language in EN ES; do
  lower=${language,,}
  for suite in menus match_popups match_hud; do
    frames="$work/$lower/$suite"
    mkdir -p "$frames"
    status=0
    (unset DISPLAY; TORVANE_OWN_DISPLAY=1 TORVANE_SCREEN_LANGUAGE="$language" TORVANE_SCREEN_FRAMES="$frames" \
      TMPDIR="$work" ctest --test-dir "$dir" -j "$jobs" -L "^${suite}$" --output-on-failure >"$work/$lower-$suite.log" 2>&1) || status=$?
    if ((status)); then
      # Some tests read their English texts back; in Spanish their frames are still drawn.
      if [ "$language" = EN ]; then
        tail -n 40 "$work/$lower-$suite.log" >&2
        echo "contact-sheets: the $suite screen tests failed" >&2
        exit 1
      fi
      echo "contact-sheets: $(grep -c '(Failed)' "$work/$lower-$suite.log" || true) $suite tests that read English texts failed in $language; their frames are kept" >&2
    fi
    shopt -s nullglob
    shots=("$frames"/*.png)
    shopt -u nullglob
    ((${#shots[@]})) || { echo "contact-sheets: the $suite tests wrote no frame" >&2; exit 1; }
    name=${suite#match_}
    "$dir/apps/torvane-contact-sheet" "$out/screens-$name-$lower.png" --title "${titles[$suite]} ($language)" "${shots[@]}"
  done
done
