# Sourced by the scripts that start a process of their own in the
# background and must not leave it behind.

# Asks process $1 (a child of this shell) to end, gives it $2 seconds, then
# kills it, and collects it either way.
stop_process() {
    local pid=$1 seconds=$2
    kill "$pid" 2>/dev/null || true
    local deadline=$((SECONDS + seconds))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
