#!/usr/bin/env bash
# cli-test.sh SKALDRUN-NAMES [WINE_STATE_FILE]: runs skaldrun-names as a user
# runs it from a shell and checks what it prints and how it exits: the names
# pinned in seeded-names.txt byte for byte, the other spellings of the same
# request (short options, grouped letters, cut-short long options), seeds
# from the clock shown and used again, the races of recipe files and the
# names book-names.txt pins for them, refused input and refused files, --help
# and --version, a reader that goes away, failed writes. With a Wine
# session's state file, runs skaldrun-names.exe under Wine against the same
# expectations.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
run=("$program")
if [[ $# -ge 2 ]]; then
    session=$(cat "$2")
    source "$session/env"
    export WINEPREFIX=$session/prefix96
    # Wine turns the arguments into UTF-16 by the locale's character set.
    export LC_ALL=C.UTF-8
    run=(wine "$program")
    wine=yes
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
wine=${wine:-}

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

source "$here/../win32/wine-noise.sh"

# names ARGS...: runs the program into $work/out and $work/err; $status is its exit status.
names() {
    "${run[@]}" "$@" </dev/null >"$work/out" 2>"$work/raw-err"
    status=$?
    without_wine_noise "$work/raw-err" >"$work/err"
}

# expect_names EXPECTED-FILE ARGS...
expect_names() {
    local expected=$1
    shift
    names "$@"
    [[ $status == 0 ]] || fail "$* exited with $status: $(cat "$work/err")"
    [[ ! -s $work/err ]] || fail "$* wrote to standard error: $(cat "$work/err")"
    cmp -s "$expected" "$work/out" || fail "$* printed other bytes than expected:
$(diff "$expected" "$work/out" | head -5)"
}

# check_pinned FILE [ARGUMENTS...]: each block of FILE is arguments, then the
# lines they print; runs the program with ARGUMENTS before each block's.
block=0
check_pinned() {
    local file=$1 arguments line
    shift
    while IFS= read -r arguments; do
        block=$((block + 1))
        : >"$work/expected-$block"
        while IFS= read -r line && [[ -n $line ]]; do
            printf '%s\n' "$line" >>"$work/expected-$block"
        done
        read -ra words <<<"$arguments"
        expect_names "$work/expected-$block" "$@" "${words[@]}"
        printf '%s\n' "${*:+$* }$arguments" >"$work/arguments-$block"
    done <"$file"
}
check_pinned "$here/seeded-names.txt"
[[ $block -gt 0 ]] || fail "no pinned names read"

# The same request spelled in every way it may be.
block_of() { grep -lxF -- "$1" "$work"/arguments-* | sed 's/.*-//'; }
horde=$work/expected-$(block_of '--race horde --nickname --count 5 --seed 42')
elves=$work/expected-$(block_of '--race night-elves --count 10 --seed 2007')
spellings=(
    '--race=horde --nickname --count=5 --seed=42'
    '--seed 42 --count 5 --nickname --race Орда'
    '--race ОРДА --nickname --count 5 --seed 42'
    '--race HoRdE --nickname --count 005 --seed 42'
    '-r horde -n -c 5 -s 42'
    '-rhorde -nc5 -s42'
    '-nrhorde -c 5 -s 42'
    '-nc 5 -s 42 -r орда'
    '--ra horde --nick --cou 5 --se 42'
    '--rac=horde --ni --co=5 --seed 42'
    '-n --race horde -c5 --seed=42'
    '-r horde -n -c 5 -s 42 --'
)
for arguments in "${spellings[@]}"; do
    read -ra words <<<"$arguments"
    expect_names "$horde" "${words[@]}"
done
expect_names "$elves" --race 'Ночные эльфы' --count 10 --seed 2007
expect_names "$elves" --race='НОЧНЫЕ ЭЛЬФЫ' --count 10 --seed 2007
expect_names "$elves" -r 'ночные эльфы' -c10 -s2007
head -n 1 "$horde" >"$work/first"
expect_names "$work/first" --race horde --nickname --seed 42
expect_names "$work/first" --race horde --nickname --seed 42 --count 1

# Recipe files, named from the top of the sources: the built-in races read
# from their own file give the same names, and a book's are pinned too.
cd "$here/../.."
check_pinned "$here/seeded-names.txt" --recipes generation/races.toml
check_pinned "$here/book-names.txt"
printf 'alliance\tАльянс\nnight-elves\tНочные эльфы\nhorde\tОрда\nundead\tНежить\n' >"$work/built-in-races"
expect_names "$work/built-in-races" --list-races
expect_names "$work/built-in-races" --list-races --recipes generation/races.toml
printf 'trolls\tТролли\nspirits\tДухи леса\n' >"$work/two-peoples"
expect_names "$work/two-peoples" --recipes tests/cli/two-peoples.toml --list-races
expect_names "$work/two-peoples" --list-races --race nobody --recipes=tests/cli/two-peoples.toml
trolls=$work/expected-$(block_of '--recipes tests/cli/two-peoples.toml --race trolls --nickname --count 5 --seed 1')
expect_names "$trolls" --race ТРОЛЛИ --seed=1 --recipes tests/cli/two-peoples.toml --count 5 --nickname
# A path of Cyrillic letters and spaces opens, though Windows hands it over in UTF-16.
mkdir "$work/Рецепты"
cp docs/examples/dwarves.toml "$work/Рецепты/Гномы Железных холмов.toml"
dwarves=$work/expected-$(block_of '--recipes docs/examples/dwarves.toml --race dwarves --nickname --count 8 --seed 7')
expect_names "$dwarves" --recipes "$work/Рецепты/Гномы Железных холмов.toml" --race dwarves --nickname --count 8 \
    --seed 7

# "-" reads the book from standard input, and a refused one is told as read from there.
"${run[@]}" --recipes - --race dwarves --nickname --count 8 --seed 7 <docs/examples/dwarves.toml >"$work/out" \
    2>"$work/raw-err"
status=$?
without_wine_noise "$work/raw-err" >"$work/err"
[[ $status == 0 && ! -s $work/err ]] && cmp -s "$dwarves" "$work/out" ||
    fail "--recipes - exited with $status, said '$(cat "$work/err")' and printed $(head -c 100 "$work/out")"
printf '[[race]]\nid = "Dwarves"\ncaption = "Гномы"\nslots = [["Бор"]]\n' | "${run[@]}" --recipes - --list-races >"$work/out" 2>"$work/raw-err"
status=$?
without_wine_noise "$work/raw-err" >"$work/err"
[[ $status == 2 && $(cat "$work/err") == "skaldrun-names: стандартный ввод:2:6: id «Dwarves» не годится: пишите от 1 до 32 знаков из строчных латинских букв a–z, цифр 0–9 и «-»" ]] ||
    fail "a refused book on standard input exited with $status and said '$(cat "$work/err")'"

# Without a seed the clock decides: a full set of lines, different each run.
names --race undead --nickname --count 50
[[ $status == 0 && $(wc -l <"$work/out") == 50 ]] || fail "clock-seeded run: status $status, $(wc -l <"$work/out") lines"
! grep -qx '' "$work/out" || fail "clock-seeded run printed an empty line"
mv "$work/out" "$work/first-clock"
names --race undead --nickname --count 50
cmp -s "$work/first-clock" "$work/out" && fail "two clock-seeded runs printed the same 50 names"

# --show-seed tells the seed the clock gave, and --seed repeats the run.
names --race undead --nickname --count 50 --show-seed
[[ $status == 0 ]] || fail "--show-seed exited with $status"
if [[ $(cat "$work/err") =~ ^seed:\ ([0-9]+)$ ]]; then
    mv "$work/out" "$work/shown-run"
    expect_names "$work/shown-run" --race undead --nickname --count 50 --seed "${BASH_REMATCH[1]}"
else
    fail "--show-seed wrote '$(cat "$work/err")' to standard error"
fi
"${run[@]}" --race horde --nickname --count 5 --seed 42 --show-seed </dev/null >"$work/out" 2>"$work/raw-err"
without_wine_noise "$work/raw-err" >"$work/err"
cmp -s "$horde" "$work/out" && [[ $(cat "$work/err") == "seed: 42" ]] ||
    fail "--seed 42 --show-seed printed $(head -c 100 "$work/out") and said '$(cat "$work/err")'"

# Programs started together take different seeds from the clock.
for i in 1 2 3 4; do
    "${run[@]}" --race horde --show-seed </dev/null >/dev/null 2>"$work/together-$i" &
done
wait
seeds=$(cat "$work"/together-* | grep -c '^seed: ')
distinct=$(cat "$work"/together-* | grep '^seed: ' | sort -u | wc -l)
[[ $seeds == 4 && $distinct == 4 ]] || fail "four runs started together showed $distinct different seeds of $seeds:
$(cat "$work"/together-*)"

# Refused: one line on standard error, nothing on standard output, status 2.
max_count=18446744073709551615
count_problem() { echo "число имён должно быть целым от 1 до $max_count, а не «$1»"; }
seed_problem() { echo "начальное значение должно быть целым от 0 до 4294967295, а не «$1»"; }
unknown_race() {
    echo "неизвестная раса «$1»: укажите alliance (Альянс), night-elves (Ночные эльфы), horde (Орда) или undead (Нежить)"
}
unknown_option() { echo "неизвестный параметр «$1» (список параметров: skaldrun-names --help)"; }
refused=(
    ''                                              'Укажите рассу!'
    '--nickname --count 3'                          'Укажите рассу!'
    '--race elves'                                  "$(unknown_race elves)"
    '--race эльфы'                                  "$(unknown_race эльфы)"
    '--race'                                        'параметру «--race» нужно значение'
    '--race='                                       'параметру «--race» нужно значение'
    '--race horde --count'                          'параметру «--count» нужно значение'
    '--race horde --seed'                           'параметру «--seed» нужно значение'
    '--race horde --count 0'                        "$(count_problem 0)"
    '--race horde --count -1'                       "$(count_problem -1)"
    '--race horde --count +5'                       "$(count_problem +5)"
    '--race horde --count 1.5'                      "$(count_problem 1.5)"
    '--race horde --count 5x'                       "$(count_problem 5x)"
    '--race horde --count 18446744073709551616'     "$(count_problem 18446744073709551616)"
    '--race horde --count=99999999999999999999999'  "$(count_problem 99999999999999999999999)"
    '--race horde --seed 4294967296'                "$(seed_problem 4294967296)"
    '--race horde --seed=-1'                        "$(seed_problem -1)"
    '--race horde --seed 0x10'                      "$(seed_problem 0x10)"
    '--race horde --frobnicate'                     "$(unknown_option --frobnicate)"
    '--race horde -x'                               "$(unknown_option -x)"
    '-nx -r horde'                                  "$(unknown_option -x)"
    '-r horde -ж'                                   "$(unknown_option -ж)"
    '--race horde --cnt=5'                          "$(unknown_option --cnt)"
    '--race horde --=5'                             "$(unknown_option --=5)"
    '--race horde ---count 5'                       "$(unknown_option ---count)"
    '--race horde --s 5'                            'параметр «--s» неоднозначен: это может быть --seed или --show-seed'
    '-r'                                            'параметру «-r» нужно значение'
    '-n -c'                                         'параметру «-c» нужно значение'
    '-r horde -nc'                                  'параметру «-c» нужно значение'
    '--ra'                                          'параметру «--race» нужно значение'
    '-r horde -c0'                                  "$(count_problem 0)"
    '-rhorde -s=5'                                  "$(seed_problem =5)"
    '-r=horde'                                      "$(unknown_race =horde)"
    '--race horde --nick=yes'                       'параметр «--nickname» не принимает значения'
    '--race horde --show-seed=1'                    'параметр «--show-seed» не принимает значения'
    '--count 0 --help'                              "$(count_problem 0)"
    '-x --version'                                  "$(unknown_option -x)"
    '--race horde --nickname=yes'                   'параметр «--nickname» не принимает значения'
    '--race horde extra'                            'лишний аргумент «extra»'
    '--race horde -- --count'                       'лишний аргумент «--count»'
    '--race horde -'                                'лишний аргумент «-»'
    $'--race horde -- a\x01\x7Fb'                    'лишний аргумент «a\x01\x7Fb»'
    '--recipes tests/cli/two-peoples.toml --race horde'  'неизвестная раса «horde»: укажите trolls (Тролли) или spirits (Духи леса)'
    '--recipes docs/examples/dwarves.toml'          'Укажите рассу!'
    '--race dwarves --recipes'                      'параметру «--recipes» нужно значение'
    "--race dwarves --recipes $work/none.toml"      "не удалось прочитать файл рецептов «$work/none.toml»: такого файла нет"
    "--race dwarves --recipes $work"                "не удалось прочитать файл рецептов «$work»: это папка, а не файл"
    "--race dwarves --recipes=-x"                   "не удалось прочитать файл рецептов «-x»: такого файла нет"
)
# A file's name that is empty, which splitting a line of words cannot give.
names --race dwarves --recipes ''
[[ $status == 2 && ! -s $work/out && $(cat "$work/err") == 'skaldrun-names: имя файла рецептов пусто: укажите файл или «-», чтобы читать стандартный ввод' ]] ||
    fail "--recipes '' exited with $status and said '$(cat "$work/err")'"
# A device is no file: Windows opens CON, NUL and the like in every folder.
if [[ -n $wine ]]; then
    for device in CON NUL COM1 "$work/NUL"; do
        refused+=("--race dwarves --recipes $device" "не удалось прочитать файл рецептов «$device»: это устройство, а не файл")
    done
fi
# A file's name reaches the terminal escaped, whatever its bytes: POSIX names may hold any but "/".
if [[ -z $wine ]]; then
    odd=$work/$'\x1B[2Jodd\n\xFF'.toml
    printf '[[race]]\n' >"$odd"
    names --list-races --recipes="$odd"
    said="skaldrun-names: $work/\\x1B[2Jodd\\x0A\\xFF.toml:1:1: у расы нет ключа «id»: добавьте его, например id = \"dwarves\""
    [[ $status == 2 && $(cat "$work/err") == "$said" ]] || fail "a file of an odd name was told as '$(cat -v "$work/err")'"
    names --race dwarves --recipes="$odd.none"
    said="skaldrun-names: не удалось прочитать файл рецептов «$work/\\x1B[2Jodd\\x0A\\xFF.toml.none»: такого файла нет"
    [[ $status == 2 && $(cat "$work/err") == "$said" ]] || fail "a missing file of an odd name was told as '$(cat -v "$work/err")'"
fi
# A book of many races names eight of them, and where the rest are listed.
for ((i = 1; i <= 60; ++i)); do printf '[[race]]\nid = "r%d"\ncaption = "Раса %d"\nslots = [["А"]]\n' "$i" "$i"; done >"$work/sixty.toml"
refused+=("--recipes $work/sixty.toml --race r61" "неизвестная раса «r61»: укажите одну из 60 рас файла: r1 (Раса 1), r2 (Раса 2), r3 (Раса 3), r4 (Раса 4), r5 (Раса 5), r6 (Раса 6), r7 (Раса 7), r8 (Раса 8), … (все их называет --list-races)")
# Refused files: the file, the line and the column, and what to change.
printf '[[race]]\nid = "dwarves"\ncaption = "Гномы"\nslots = [["Бор"], ["ин", ""]\n' >"$work/open.toml"
printf '[[race]]\nid = "Dwarves"\ncaption = "Гномы"\nslots = [["Бор"]]\n' >"$work/capital.toml"
printf '[[race]]\nid = "dwarves"\ncaption = "Гномы"\nslots = [["Бор"]]\nnicknames = ["Бородатый"]\n' \
    >"$work/no-space.toml"
# 1025 lines of 1024 bytes: the last begins right after the first MiB.
{
    printf '%-1023s\n' '[[race]]' 'id = "dwarves"' 'caption = "Гномы"' 'slots = [["Бор"]]'
    for ((i = 4; i < 1025; ++i)); do printf '#%01022d\n' 0; done
} >"$work/large.toml"
refused+=(
    "--race dwarves --recipes $work/open.toml"      "$work/open.toml:4:30: это не TOML: файл кончился, а массив не закрыт: допишите «]»"
    "--list-races --recipes $work/capital.toml"     "$work/capital.toml:2:6: id «Dwarves» не годится: пишите от 1 до 32 знаков из строчных латинских букв a–z, цифр 0–9 и «-»"
    "--race dwarves --recipes=$work/no-space.toml --nickname" "$work/no-space.toml:5:14: прозвище «Бородатый» должно начинаться с пробела, ведь оно пишется сразу за именем: \" Бородатый\""
    "--race dwarves --recipes $work/large.toml"     "$work/large.toml:1025:1: файл рецептов больше 1 МиБ (1048576 байт): сократите его"
)
for ((i = 0; i < ${#refused[@]}; i += 2)); do
    read -ra words <<<"${refused[i]}"
    names "${words[@]}"
    expected="skaldrun-names: ${refused[i + 1]}"
    [[ $status == 2 ]] || fail "'${refused[i]}' exited with $status"
    [[ ! -s $work/out ]] || fail "'${refused[i]}' printed: $(head -c 200 "$work/out")"
    [[ $(cat "$work/err") == "$expected" && $(wc -l <"$work/err") == 1 ]] ||
        fail "'${refused[i]}' said '$(cat "$work/err")', not '$expected'"
done

# --help and --version answer whatever comes after them, a mistake included.
help_line='Использование: skaldrun-names --race РАСА [--nickname] [--count N] [--seed S]'
version_line='skaldrun-names (Skaldrun) 1.0'
answers=(
    '--help'                       "$help_line"
    '-h'                           "$help_line"
    '--he'                         "$help_line"
    '--help --count 0'             "$help_line"
    '-r horde -h -x'               "$help_line"
    '-nh --frobnicate'             "$help_line"
    '--help --version'             "$help_line"
    '--version'                    "$version_line"
    '-V'                           "$version_line"
    '--vers'                       "$version_line"
    '--version --count 0'          "$version_line"
    '-nV'                          "$version_line"
    '--version -h'                 "$version_line"
)
for ((i = 0; i < ${#answers[@]}; i += 2)); do
    read -ra words <<<"${answers[i]}"
    names "${words[@]}"
    [[ $status == 0 && ! -s $work/err ]] || fail "'${answers[i]}': status $status, $(cat "$work/err")"
    [[ $(head -n 1 "$work/out") == "${answers[i + 1]}" ]] || fail "'${answers[i]}' began '$(head -n 1 "$work/out")'"
done

names --help
for option in '-r, --race=РАСА' '-n, --nickname' '-c, --count=N' '-s, --seed=S' '    --show-seed' \
    '    --recipes=ФАЙЛ' '    --list-races' '-h, --help' '-V, --version'; do
    grep -qF -- "  $option  " "$work/out" || fail "--help does not explain $option"
done
[[ $(LC_ALL=C.UTF-8 wc -L <"$work/out") -le 80 ]] || fail "--help has lines over 80 columns"
sed -n 2p "$work/out" | grep -qF -- '[--show-seed]' || fail "--help's usage does not list --show-seed"
# Every description, and every line it runs on to, begins in one column.
said=$(/usr/bin/python3 - "$work/out" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
options = text.split("\n\n")[1].splitlines()
starts = set()
for line in options:
    option = re.match(r"^  (-\S, --\S+|    --\S+)( {2,})\S", line)
    starts.add(option.end() - 1 if option else len(line) - len(line.lstrip(" ")))
print(len(options), len(starts))
EOF
)
[[ $said =~ ^[0-9]+\ 1$ && ${said%% *} -ge 9 ]] || fail "--help's descriptions do not line up (lines and columns: $said)"
# The races it names are the built-in ones, as --list-races gives them.
help_words=$(tr -s ' \n' '  ' <"$work/out")
while IFS=$'\t' read -r id caption; do
    [[ $help_words == *"$id ($caption)"* ]] || fail "--help does not name the race $id ($caption)"
done <"$work/built-in-races"
names --version
copyright=$(sed -n 's/^Copyright (c) /Copyright (C) /p' LICENSE)
[[ -n $copyright && $(sed -n 2p "$work/out") == "$copyright" ]] ||
    fail "--version's second line is '$(sed -n 2p "$work/out")', not LICENSE's '$copyright'"
grep -q '^Лицензия MIT' "$work/out" || fail "--version does not name the licence: $(cat "$work/out")"
[[ $(LC_ALL=C.UTF-8 wc -L <"$work/out") -le 80 ]] || fail "--version has lines over 80 columns"
# Installed under any prefix, the program names the licence where that prefix put it.
if [[ -z $wine ]]; then
    mkdir -p "$work/prefix/bin" "$work/prefix/share/doc/skaldrun-names"
    cp "$program" "$work/prefix/bin/"
    touch "$work/prefix/share/doc/skaldrun-names/copyright"
    "$work/prefix/bin/$(basename "$program")" --version >"$work/out"
    grep -qF "в $work/prefix/share/doc/skaldrun-names/copyright," "$work/out" ||
        fail "a program installed under $work/prefix names the licence so: $(tail -2 "$work/out")"
fi

# Standard error is UTF-8 whatever bytes an argument had: on Linux each byte
# that is not UTF-8 is written as \xFF; under Wine the bytes have become
# U+FFFD before the program sees them.
names --race $'\xFF\xFEab\xD0' --count 2
[[ $status == 2 ]] || fail "a race of bytes that are not UTF-8 exited with $status"
iconv -f UTF-8 -t UTF-8 "$work/err" >/dev/null 2>&1 || fail "standard error is not UTF-8: $(od -c "$work/err" | head -3)"
if [[ -z $wine ]]; then
    [[ $(cat "$work/err") == "skaldrun-names: $(unknown_race '\xFF\xFEab\xD0')" ]] ||
        fail "the bytes came back as '$(cat "$work/err")'"
fi

# A reader that goes away ends even the largest count at once, and quietly.
timeout 60 "${run[@]}" --race undead --count "$max_count" 2>"$work/raw-err" </dev/null | head -n 3 >"$work/out"
statuses=("${PIPESTATUS[@]}")
without_wine_noise "$work/raw-err" >"$work/err"
[[ ${statuses[0]} != 124 ]] || fail "the program went on writing after head had left"
[[ ${statuses[0]} == 0 ]] || fail "a reader going away ended the program with status ${statuses[0]}, not 0"
[[ $(wc -l <"$work/out") == 3 ]] || fail "head read $(wc -l <"$work/out") lines"
[[ ! -s $work/err ]] || fail "a reader going away brought a message: $(cat "$work/err")"

# A write that fails is told, with what could not be written and why, and the
# status says so.
# written_to REDIRECTION EXPECTED-MESSAGE ARGS...
written_to() {
    local redirection=$1 expected=$2
    shift 2
    eval '"${run[@]}" "$@" </dev/null 2>"$work/raw-err" '"$redirection"
    status=$?
    without_wine_noise "$work/raw-err" >"$work/err"
    [[ $status == 1 ]] || fail "$* $redirection exited with $status"
    [[ $(cat "$work/err") == "skaldrun-names: $expected" ]] || fail "$* $redirection said '$(cat "$work/err")', not '$expected'"
}
if [[ -w /dev/full ]]; then
    written_to '>/dev/full' 'не удалось записать имена: на устройстве не осталось места' --race horde --count 100000
    written_to '>/dev/full' 'не удалось записать имена: на устройстве не осталось места' --race horde
    written_to '>/dev/full' 'не удалось записать справку: на устройстве не осталось места' --help
    written_to '>/dev/full' 'не удалось записать сведения о версии: на устройстве не осталось места' --version
fi
written_to '1</dev/null' 'не удалось записать имена: стандартный вывод открыт только для чтения' --race horde
written_to '1</dev/null' 'не удалось записать справку: стандартный вывод открыт только для чтения' -h
# Wine's loader takes descriptor 1 for a file of its own when the shell left
# it closed; tests/win32/ConsoleTest.cpp starts the program without one.
if [[ -z $wine ]]; then
    written_to '>&-' 'не удалось записать имена: стандартный вывод закрыт' --race horde
    # A non-blocking pipe that nobody reads fills up: EAGAIN, told in Russian as well.
    said=$(/usr/bin/python3 - "$program" <<'EOF'
import os, subprocess, sys
reader, writer = os.pipe()
os.set_blocking(writer, False)
done = subprocess.run([sys.argv[1], "--race", "horde", "--count", "100000"], stdin=subprocess.DEVNULL,
                      stdout=writer, stderr=subprocess.PIPE)
print(done.returncode, done.stderr.decode().rstrip("\n"))
EOF
)
    [[ $said == '1 skaldrun-names: не удалось записать имена: стандартный вывод неблокирующий и сейчас не принимает данных' ]] ||
        fail "a full non-blocking pipe gave '$said'"
fi

[[ $failures == 0 ]] || { echo "$failures failures" >&2; exit 1; }
echo "skaldrun-names: $block pinned sequences, their other spellings, shown seeds, recipe files, $((${#refused[@]} / 2)) refusals, help and version, a closed pipe and failed writes"
