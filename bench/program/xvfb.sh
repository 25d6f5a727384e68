# Sourced by the measuring scripts: starts a private Xvfb, exports its DISPLAY and sets
# $xvfb to its process id.
start_xvfb() {
    export DISPLAY=":$((90 + RANDOM % 100))"
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
}
