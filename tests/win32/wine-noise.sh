# Sourced by the scripts that run programs under Wine: without_wine_noise
# FILE prints the file less the lines Wine's launcher writes on every start
# about its missing 32-bit half, which are no program's output.
without_wine_noise() {
    grep -v -e 'wine32 is missing' -e 'multiarch needs' -e 'dpkg --add-architecture' \
        -e 'apt-get install wine32' "$1" || true
}
