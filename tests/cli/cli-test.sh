#!/usr/bin/env bash
# cli-test.sh SKALDRUN-NAMES [WINE_STATE_FILE]: runs skaldrun-names as a user
# runs it from a shell and checks what it prints and how it exits: the names
# pinned in seeded-names.txt byte for byte, the other spellings of the same
# request, the races of recipe files and the names book-names.txt pins for
# them, refused input and refused files, --help and --version, a reader that
# goes away, a full disk. With a Wine session's state file, runs
# skaldrun-names.exe under Wine against the same expectations.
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
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Wine's launcher complains of its missing 32-bit half on every start.
without_wine_noise() {
    grep -v -e 'wine32 is missing' -e 'multiarch needs' -e 'dpkg --add-architecture' \
        -e 'apt-get install wine32' "$1" || true
}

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
expect_names "$horde" --race=horde --nickname --count=5 --seed=42
expect_names "$horde" --seed 42 --count 5 --nickname --race Орда
expect_names "$horde" --race ОРДА --nickname --count 5 --seed 42
expect_names "$horde" --race HoRdE --nickname --count 005 --seed 42
expect_names "$elves" --race 'Ночные эльфы' --count 10 --seed 2007
expect_names "$elves" --race='НОЧНЫЕ ЭЛЬФЫ' --count 10 --seed 2007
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

# Without a seed the clock decides: a full set of lines, different each run.
names --race undead --nickname --count 50
[[ $status == 0 && $(wc -l <"$work/out") == 50 ]] || fail "clock-seeded run: status $status, $(wc -l <"$work/out") lines"
! grep -qx '' "$work/out" || fail "clock-seeded run printed an empty line"
mv "$work/out" "$work/first-clock"
names --race undead --nickname --count 50
cmp -s "$work/first-clock" "$work/out" && fail "two clock-seeded runs printed the same 50 names"

# Refused: one line on standard error, nothing on standard output, status 2.
max_count=18446744073709551615
count_problem() { echo "число имён должно быть целым от 1 до $max_count, а не «$1»"; }
seed_problem() { echo "начальное значение должно быть целым от 0 до 4294967295, а не «$1»"; }
unknown_race() { echo "неизвестная раса «$1»: укажите alliance, night-elves, horde или undead"; }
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
    '--race horde -c 5'                             "$(unknown_option -c)"
    '--race horde --nickname=yes'                   'параметр «--nickname» не принимает значения'
    '--race horde extra'                            'лишний аргумент «extra»'
    '--race horde -- --count'                       'лишний аргумент «--count»'
    '--race horde -'                                'лишний аргумент «-»'
    '--recipes tests/cli/two-peoples.toml --race horde'  'неизвестная раса «horde»: укажите trolls или spirits'
    '--recipes docs/examples/dwarves.toml'          'Укажите рассу!'
    '--race dwarves --recipes'                      'параметру «--recipes» нужно значение'
    "--race dwarves --recipes $work/none.toml"      "не удалось прочитать файл рецептов «$work/none.toml»: такого файла нет"
)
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
    "--race dwarves --recipes $work/open.toml"      "$work/open.toml:4:30: это не TOML, исправьте запись здесь (Error while parsing array: encountered end-of-file)"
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

names --help
[[ $status == 0 && ! -s $work/err ]] || fail "--help: status $status, $(cat "$work/err")"
grep -q '^Использование: skaldrun-names --race РАСА' "$work/out" || fail "--help printed: $(head -2 "$work/out")"
for option in --race --nickname --count --seed --recipes --list-races --help --version; do
    grep -q -- "^  $option" "$work/out" || fail "--help does not explain $option"
done
names --version
[[ $status == 0 && $(cat "$work/out") == "skaldrun-names 1.0" ]] || fail "--version printed '$(cat "$work/out")'"

# A reader that goes away ends even the largest count at once, and quietly.
timeout 60 "${run[@]}" --race undead --count "$max_count" 2>"$work/raw-err" </dev/null | head -n 3 >"$work/out"
statuses=("${PIPESTATUS[@]}")
without_wine_noise "$work/raw-err" >"$work/err"
[[ ${statuses[0]} != 124 ]] || fail "the program went on writing after head had left"
[[ $(wc -l <"$work/out") == 3 ]] || fail "head read $(wc -l <"$work/out") lines"
[[ ! -s $work/err ]] || fail "a reader going away brought a message: $(cat "$work/err")"

# A write that fails is told, and the status says so.
if [[ -w /dev/full ]]; then
    "${run[@]}" --race horde --count 100000 </dev/null >/dev/full 2>"$work/raw-err"
    status=$?
    without_wine_noise "$work/raw-err" >"$work/err"
    [[ $status == 1 ]] || fail "writing to a full disk exited with $status"
    grep -q '^skaldrun-names: не удалось записать имена: .' "$work/err" ||
        fail "writing to a full disk said '$(cat "$work/err")'"
fi

[[ $failures == 0 ]] || { echo "$failures failures" >&2; exit 1; }
echo "skaldrun-names: $block pinned sequences, their other spellings, recipe files, $((${#refused[@]} / 2)) refusals, help, a closed pipe and a full disk"
