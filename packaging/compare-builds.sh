# Sourced by the reproducibility checks. make_build_folders NAME makes two
# fresh folders of different names, $first and $second, removed when the
# check ends. compare_builds FIRST SECOND FILE... prints, for each file,
# whether the two build folders hold the same bytes, and fails if any
# differs.
make_build_folders() {
    first=$(mktemp -d "/tmp/skaldrun-$1-first.XXXXXX")
    second=$(mktemp -d "/tmp/skaldrun-$1-second-build.XXXXXX")
    trap 'rm -rf "$first" "$second"' EXIT
}

compare_builds() {
    local first=$1 second=$2 status=0 artefact a b
    shift 2
    for artefact in "$@"; do
        a=$(sha256sum <"$first/$artefact" | cut -d' ' -f1)
        b=$(sha256sum <"$second/$artefact" | cut -d' ' -f1)
        if [[ $a == "$b" ]]; then
            echo "same      $artefact  $a"
        else
            echo "DIFFERENT $artefact  $a  $b"
            status=1
        fi
    done
    return $status
}
