# Prints "CALLS INCLUSIVE_IR" for the calls of every function whose name
# starts with the given target, from a callgrind output file:
#   awk -v target='on_draw' -f callgrind-calls.awk callgrind.out
# fn= and cfn= share one table of compressed names: "(id) name" defines an
# id, "(id)" refers to it later.
function name_of(ref,    id) {
    if (match(ref, /^\([0-9]+\) /)) {
        id = substr(ref, 1, RLENGTH - 1)
        names[id] = substr(ref, RLENGTH + 1)
        return names[id]
    }
    if (ref ~ /^\([0-9]+\)$/) return names[ref]
    return ref
}
/^fn=/ { name_of(substr($0, 4)); next }
/^cfn=/ { callee = name_of(substr($0, 5)); next }
/^calls=/ {
    if (index(callee, target) == 1) {
        split(substr($0, 7), count, " ")
        calls += count[1]
        pending = 1
    }
    next
}
pending { inclusive += $2; pending = 0 }
END { printf "%d %d\n", calls, inclusive }
