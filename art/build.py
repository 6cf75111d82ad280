#!/usr/bin/python3
"""Rebuilds the game's models, images and sounds into assets/.

    art/build.py                     everything
    art/build.py cars sounds         only those groups
    art/build.py locations:forest    one item of a group whose build() takes names

Each group is a package beside this file with a function build().
"""

import argparse
import importlib
import sys
import time

GROUPS = ("cars", "locations", "stages", "images", "sounds")


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("targets", nargs="*", default=GROUPS, metavar="GROUP[:ITEM,...]")

    for target in parser.parse_args().targets:
        group, _, items = target.partition(":")
        if group not in GROUPS:
            parser.error(f"unknown group '{group}'; choose from {', '.join(GROUPS)}")

        started = time.monotonic()
        importlib.import_module(group).build(*filter(None, items.split(",")))
        print(f"{target}: built in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    main()
