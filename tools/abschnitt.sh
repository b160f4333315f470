# shellcheck shell=bash
# Sections of a test script, and the table that closes it. Sourced, not run.
#
#   abschnitt NAME [--braucht "PROGRAMM..."] [--notiz TEXT] [--] COMMAND [ARG...]
#
# runs COMMAND in a subshell with -e (a failing step ends it) and adds one
# line to the table: NAME, the tests passed and failed, the time. COMMAND
# reports its tests with ctestLaufen, testprogrammLaufen or zaehlen; a section that
# fails without a failed test, or runs no test, counts one failure: it could
# not run. A PROGRAMM that is not found skips the section and the table says
# so; under CI (CI=true) nothing is skipped, and the missing program counts
# as a failure.
#
#   abschnitteAus SCRIPT [ARG...]
#
# runs another script whose sections join this table (it sources this file
# too); one that fails outside its sections counts as a section that could
# not run.
#
#   abschnitteSchliessen
#
# ends the script. The script that started the table prints it and the line
# "N passed, M failed" over all sections, and its status is 1 when M is not
# 0; a script started by another one only passes on whether its own
# sections failed.

if [ -z "${ZEICHENPULT_ABSCHNITTE:-}" ]; then
  ZEICHENPULT_ABSCHNITTE=$(mktemp)
  export ZEICHENPULT_ABSCHNITTE
  abschnitte_eigen=1
else
  abschnitte_eigen=0
fi
abschnitte_gescheitert=0

imCI() { [ "${CI:-}" = true ]; }

# eintragen NAME PASSED FAILED SECONDS NOTE: one line of the table.
eintragen() {
  printf '%s\t%d\t%d\t%d\t%s\n' "$1" "$2" "$3" "$4" "$5" >>"$ZEICHENPULT_ABSCHNITTE"
  [ "$3" -eq 0 ] || abschnitte_gescheitert=1
}

# zaehlen PASSED FAILED [SKIPPED [WHY]]: the tests a step of the running
# section ran. Skipped tests are noted in the table, with WHY when a test
# named its reason; they count as neither.
zaehlen() {
  local warum=${4:-}
  warum=${warum//[$'\t\n']/ }
  echo "$1 $2 ${3:-0}${warum:+ $warum}" >>"${ABSCHNITT_ZAEHLER:?zaehlen is for a command run by abschnitt}"
}

abschnitt() {
  local name=$1 notiz="" fehlend=() programm
  shift
  while [ $# -gt 0 ]; do
    case $1 in
      --braucht)
        for programm in $2; do
          command -v "$programm" >/dev/null 2>&1 || fehlend+=("${programm##*/}")
        done
        shift 2 ;;
      --notiz) notiz=$2; shift 2 ;;
      --) shift; break ;;
      *) break ;;
    esac
  done
  echo "== $name"
  if [ ${#fehlend[@]} -gt 0 ]; then
    echo "${fehlend[*]} missing" >&2
    if imCI; then
      eintragen "$name" 0 1 0 "could not run: ${fehlend[*]} missing"
    else
      eintragen "$name" 0 0 0 "skipped: ${fehlend[*]} missing"
    fi
    return 0
  fi

  local zaehler beginn status errexit=""
  zaehler=$(mktemp)
  beginn=$SECONDS
  [[ $- == *e* ]] && errexit=1
  # Not "|| status=$?": in that context bash would ignore -e inside.
  set +e
  (
    set -e
    export ABSCHNITT_ZAEHLER=$zaehler
    "$@"
  )
  status=$?
  [ -n "$errexit" ] && set -e

  local bestanden=0 gescheitert=0 uebersprungen=0 b g u warum warumAlle=()
  while read -r b g u warum; do
    bestanden=$((bestanden + b)) gescheitert=$((gescheitert + g)) uebersprungen=$((uebersprungen + u))
    [ -n "$warum" ] && warumAlle+=("$warum")
  done <"$zaehler"
  rm -f "$zaehler"
  local gruende=()
  [ -n "$notiz" ] && gruende+=("$notiz")
  if [ "$status" -ne 0 ] && [ "$gescheitert" -eq 0 ]; then
    gescheitert=1
    gruende+=("could not run (exit status $status)")
  elif [ "$status" -eq 0 ] && [ $((bestanden + gescheitert)) -eq 0 ]; then
    gescheitert=1
    gruende+=("ran no test")
  fi
  if [ "$uebersprungen" -gt 0 ]; then
    local uebersprungenText="$uebersprungen skipped by the tests themselves"
    [ ${#warumAlle[@]} -gt 0 ] && uebersprungenText+=": $(printf '%s; ' "${warumAlle[@]}")" && uebersprungenText=${uebersprungenText%; }
    gruende+=("$uebersprungenText")
  fi
  local text=""
  if [ ${#gruende[@]} -gt 0 ]; then
    text=$(printf '%s; ' "${gruende[@]}")
    text=${text%; }
  fi
  eintragen "$name" "$bestanden" "$gescheitert" $((SECONDS - beginn)) "$text"
}

# ctestLaufen ARG...: ctest with these arguments, its tests counted from its
# JUnit report.
ctestLaufen() {
  local bericht status=0
  bericht=$(mktemp)
  ctest --output-junit "$bericht" "$@" </dev/null || status=$?
  # The attributes of <testsuite>, before any test's output.
  local kopf tests fehler aus
  kopf=$(sed -n '/<testsuite/,/>/p' "$bericht")
  tests=$(junitZahl tests "$kopf") fehler=$(junitZahl failures "$kopf")
  aus=$(($(junitZahl skipped "$kopf") + $(junitZahl disabled "$kopf")))
  local warum
  warum=$(junitGruende <"$bericht")
  # A ctest that fails with no failed test (none found, say) has still failed.
  [ "$status" -ne 0 ] && [ "$fehler" -eq 0 ] && fehler=1
  rm -f "$bericht"
  local bestanden=$((tests - fehler - aus))
  zaehlen $((bestanden < 0 ? 0 : bestanden)) "$fehler" "$aus" "$warum"
  return "$status"
}

# junitGruende: from a JUnit report of ctest on standard input, the reasons
# of the skipped tests that name one, as a test that skips itself says it,
# "NAME: skipped, REASON" in its output: "NAME: REASON; ...", on one line.
junitGruende() {
  awk '
    /<testcase / {
      name = ""
      if (match($0, /name="[^"]*"/)) name = substr($0, RSTART + 6, RLENGTH - 7)
      uebersprungen = 0; genannt = 0
    }
    /<skipped/ { uebersprungen = 1 }
    uebersprungen && !genannt && name != "" && (i = index($0, name ": skipped, ")) {
      grund = substr($0, i + length(name) + 11)
      gsub(/<[^>]*>.*/, "", grund)
      gsub(/&lt;/, "<", grund); gsub(/&gt;/, ">", grund); gsub(/&quot;/, "\"", grund); gsub(/&apos;/, "\047", grund)
      gsub(/&amp;/, "\\&", grund)
      liste = liste (liste == "" ? "" : "; ") name ": " grund
      genannt = 1
    }
    END { print liste }'
}

# junitZahl ATTRIBUTE TEXT: the number in ATTRIBUTE="..." in TEXT, or 0.
junitZahl() {
  local zahl
  zahl=$(sed -n "s/.*[[:space:]]$1=\"\\([0-9][0-9]*\\)\".*/\\1/p" <<<"$2" | head -n 1)
  echo "${zahl:-0}"
}

# testprogrammLaufen COMMAND...: a GoogleTest or Qt Test program (or its
# runner, such as wine and the program), its tests counted from its closing
# summary.
testprogrammLaufen() {
  local ausgabe status errexit=""
  ausgabe=$(mktemp)
  [[ $- == *e* ]] && errexit=1
  set +e
  "$@" </dev/null | tee "$ausgabe"
  status=${PIPESTATUS[0]}
  [ -n "$errexit" ] && set -e
  local zahlen bestanden gescheitert uebersprungen
  zahlen=$(tr -d '\r' <"$ausgabe" | summeLesen)
  rm -f "$ausgabe"
  read -r bestanden gescheitert uebersprungen <<<"$zahlen"
  [ "$status" -ne 0 ] && [ "$gescheitert" -eq 0 ] && gescheitert=1
  zaehlen "$bestanden" "$gescheitert" "$uebersprungen"
  return "$status"
}

# The tests passed, failed and skipped, from GoogleTest's closing
# "[  PASSED  ] N tests." lines or Qt Test's "Totals: N passed, M failed,
# K skipped" on standard input.
summeLesen() {
  awk '
    /^\[  PASSED  \] [0-9]+ tests?\./ { b += $4 }
    /^\[  FAILED  \] [0-9]+ tests?, listed below/ { g += $4 }
    /^\[  SKIPPED \] [0-9]+ tests?[.,]/ { u += $4 }
    /^Totals: [0-9]+ passed, [0-9]+ failed, [0-9]+ skipped/ { b += $2; g += $4; u += $6 }
    END { print b + 0, g + 0, u + 0 }'
}

abschnitteAus() {
  local vorher status=0
  vorher=$(wc -l <"$ZEICHENPULT_ABSCHNITTE")
  "$@" || status=$?
  if [ "$status" -ne 0 ] &&
     ! tail -n +$((vorher + 1)) "$ZEICHENPULT_ABSCHNITTE" | awk -F'\t' '$3 > 0 { f = 1 } END { exit !f }'; then
    eintragen "${1##*/}" 0 1 0 "could not run (exit status $status)"
  fi
}

abschnitteSchliessen() {
  if [ "$abschnitte_eigen" -ne 1 ]; then
    exit "$abschnitte_gescheitert"
  fi
  local name b g s notiz summe_b=0 summe_g=0
  echo
  printf '%-44s %7s %7s %7s\n' section passed failed time
  while IFS=$'\t' read -r name b g s notiz; do
    printf '%-44s %7d %7d %5d s  %s\n' "$name" "$b" "$g" "$s" "$notiz"
    summe_b=$((summe_b + b)) summe_g=$((summe_g + g))
  done <"$ZEICHENPULT_ABSCHNITTE"
  rm -f "$ZEICHENPULT_ABSCHNITTE"
  echo "$summe_b passed, $summe_g failed"
  [ "$summe_g" -eq 0 ] && exit 0
  exit 1
}
