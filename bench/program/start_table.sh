# Sourced by the start-time scripts: the table of their figures. Each program's starts are
# lines "mapped drawn" (window_start's milliseconds) in a file of its own; the first file is
# the bare clock's, which the ratios are to.
start_medians() { # file: "mapped drawn", the median of each column
    local column
    for column in 1 2; do
        cut -d ' ' -f "$column" "$1" | sort -n |
            awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
    done | paste -sd ' '
}

start_table() { # heading folder names...: the starts of names[i] in folder/i
    local heading="$1" folder="$2"
    shift 2
    local names=("$@") mapped drawn m d i
    read -r mapped drawn <<<"$(start_medians "$folder/0")"
    echo "| $heading | exec to window mapped | ratio | exec to first frame | ratio |"
    echo "|---|---|---|---|---|"
    echo "| yardstick: bare Qt clock | $mapped ms | 1.00 | $drawn ms | 1.00 |"
    for i in "${!names[@]}"; do
        [ "$i" -gt 0 ] || continue
        read -r m d <<<"$(start_medians "$folder/$i")"
        awk -v name="${names[$i]}" -v m="$m" -v d="$d" -v bm="$mapped" -v bd="$drawn" \
            'BEGIN { printf "| %s | %s ms | %.2f | %s ms | %.2f |\n", name, m, m / bm, d, d / bd }'
    done
}
