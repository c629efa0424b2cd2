"""The program's icon as it should look at one size: the SVG drawn by
rsvg-convert (as the build draws it), compared pixel by pixel with an icon
read back from the .exe or from the window."""
import subprocess


def drawn_rgba(svg, size):
    """The SVG drawn at size x size, as RGBA bytes, row by row from the top."""
    png = subprocess.run(
        ["rsvg-convert", "--width", str(size), "--height", str(size), "--format", "png", svg],
        check=True, capture_output=True).stdout
    return subprocess.run(["convert", "png:-", "rgba:-"], input=png, check=True, capture_output=True).stdout


def largest_difference(pixels, svg, size):
    """The largest difference in any channel between the (r, g, b, a) pixels
    given, row by row from the top, and the drawn SVG; pixels transparent in
    both count as equal, whatever colour they hold."""
    expected = drawn_rgba(svg, size)
    worst = 0
    for i, actual in enumerate(pixels):
        reference = expected[4 * i : 4 * i + 4]
        if actual[3] == 0 and reference[3] == 0:
            continue
        worst = max(worst, *(abs(a - e) for a, e in zip(actual, reference)))
    return worst
