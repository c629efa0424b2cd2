# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
# The path of the bouncing text, as the table of paints gives it: what the
# bounce judge (bounce.bash) and the other tests that follow the text
# measure the screen against. Sourced by e2e.sh.

# Where paint n of the panel since program start draws the text, as the
# table of paints gives it: 2n up to 202 at paint 101, back up to -2 at
# paint 203, then down and up again every 204 paints. Sets PATH_Y.
path_y() {
    local n=$1 since_top
    if ((n <= 101)); then
        PATH_Y=$((2 * n))
    elif ((n <= 203)); then
        PATH_Y=$((404 - 2 * n))
    else
        since_top=$(((n - 203) % 204))
        PATH_Y=$((since_top <= 102 ? -2 + 2 * since_top : 406 - 2 * since_top))
    fi
}
