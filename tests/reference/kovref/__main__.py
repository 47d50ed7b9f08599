"""python3 -m kovref CAPTURE [--prtcl LIST] [--ch LIST] [--early-ends]
writes the analysed text of CAPTURE to standard output, as it is saved."""

import argparse
import sys

from .analysis import analyse
from .elements import load_element_modules


def main(argv=None):
    p = argparse.ArgumentParser(prog="kovref")
    p.add_argument("capture")
    p.add_argument("--prtcl", default="all", help="all, none or a list of dtedce,x75,v120,q931")
    p.add_argument("--ch", default="all", help="all, none or a list of b1,b2,d")
    p.add_argument("--early-ends", action="store_true", help="print the count of early ends on stderr")
    p.add_argument("--no-element-decoders", action="store_true",
                   help="show every element with a name by its identifier and length lines only")
    a = p.parse_args(argv)
    if not a.no_element_decoders:
        load_element_modules()
    try:
        with open(a.capture, "rb") as f:
            image = f.read()
    except OSError as e:
        print("kovref: %s: %s" % (a.capture, e.strerror), file=sys.stderr)
        return 1
    result = analyse(image, a.prtcl, a.ch)
    sys.stdout.buffer.write(b"".join(text for _, text, _ in result))
    if a.early_ends:
        print(sum(early for _, _, early in result), file=sys.stderr)
    return 0


sys.exit(main())
