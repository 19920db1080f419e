    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
#    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
!    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
v    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
#    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
B    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
F    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
w    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
S    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
E    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
C    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
O    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
N    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
S    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
(    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
6    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
0    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
)    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
,    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
w    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
#    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
x    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
x    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
.    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
N    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
w    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
k    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
<    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
>    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
#    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
(    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
y    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
)    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
,    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
w    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
.    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
#    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
.    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
[    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
S    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
E    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
C    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
O    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
N    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
S    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
]    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
(    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
0    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
)    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
.    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
.    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
{    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
1    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
:    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
6    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
0    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
}    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
.    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
1    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
4    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
v    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
C    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
C    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
C    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
X    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
X    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
+    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
+    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
k    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
S    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
.    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
B    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
C    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
M    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
A    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
K    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
E    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
B    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
U    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
I    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
L    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
T    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
Y    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
P    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
E    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
R    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
W    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
I    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
\    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
T    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
O    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
L    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
V    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
A    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
N    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
E    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
B    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
U    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
I    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
L    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
F    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
U    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
Z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
Z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
O    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
N    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
T    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
O    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
L    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
V    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
A    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
N    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
E    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
B    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
U    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
I    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
L    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
G    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
U    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
I    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
O    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
F    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
F    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
T    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
O    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
L    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
V    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
A    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
N    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
E    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
B    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
U    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
I    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
L    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
T    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
E    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
S    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
T    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
S    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
O    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
F    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
F    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
\    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
T    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
O    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
L    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
V    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
A    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
N    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
E    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
B    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
U    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
I    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
L    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
D    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
B    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
E    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
N    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
C    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
H    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
O    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
F    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
F    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
>    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
v    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
k    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
j    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
(    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
)    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
(    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
)    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
x    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
x    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
;    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
[    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
]    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
&    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
&    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
+    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
(    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
)    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
;    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
k    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
{    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
}    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
#    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
L    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
k    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
k    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
y    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
;    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
w    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
h    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
.    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
g    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
x    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
2    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
0    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
b    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
4    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
0    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
9    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
6    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
\    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
m    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
x    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
6    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
5    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
5    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
3    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
6    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
1    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
_    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
x    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
=    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
f    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
z    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
/    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
\    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
c    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
r    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
p    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
u    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
{    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
[    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
@    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
]    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
}    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
2    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
>    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
&    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
1    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
|    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
a    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
i    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
l    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
1    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
5    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
s    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
t    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
$    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
{    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
P    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
I    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
P    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
E    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
S    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
T    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
A    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
T    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
U    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
S    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
[    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
0    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
]    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
}    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
"    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
-    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
q    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
     # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
0    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
d    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
o    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
n    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
e    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"

    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
