#!/usr/bin/env python3
"""The manual pages, the README and the programs' usage texts say the same:
the same options with the same value names, the same exit statuses, and for
the viewer the same keys. Where the README says what an option, a status or
a key does, the page says it too (the page may say more).

    pages_agree.py README PAGES_DIR KOVDUMP KOVMAKE

Adding an option takes a row in the program's option table, in the README's
table and a tagged paragraph in the page's OPTIONS: this test names whatever
is missing. Exits 0 when they agree, 1 otherwise.
"""

import os
import re
import subprocess
import sys

import pages

# A leading "*" marks the README's keys that came after the first version.
NEW_MARK = re.compile(r"(?:(?<=^)|(?<=\s))\* ")


class Check:
    def __init__(self):
        self.failures = []

    def fail(self, text):
        self.failures.append(text)

    def same_items(self, what, readme_rows, page_items):
        """README rows (tag, says) against the page's (tag, body)."""
        if readme_rows is None:
            self.fail(f"{what}: no such table in the README")
            return
        page = dict(page_items)
        readme = dict((row[0], row[1]) for row in readme_rows)
        for tag in readme.keys() - page.keys():
            self.fail(f"{what}: {tag!r} is in the README, not in the page")
        for tag in page.keys() - readme.keys():
            self.fail(f"{what}: {tag!r} is in the page, not in the README")
        for tag in readme.keys() & page.keys():
            if readme[tag].lower() not in page[tag].lower():
                self.fail(f"{what}: {tag!r}: the page does not say what the README says:\n"
                          f"  README: {readme[tag]}\n  page:   {page[tag]}")


def usage(program):
    return subprocess.run([program, "--help"], capture_output=True, text=True,
                          check=True).stdout


def usage_options(text):
    """The option column of a usage text: "  -v, --verbose   ...", "  --"."""
    return {match.group(1) for match in re.finditer(r"^  (-\S*(?:,? [-A-Z]\S*)*)", text, re.M)}


def usage_statuses(text):
    paragraph = text[text.find("Exit status:"):]
    return set(re.findall(r"(?:: |; )(\d) ", paragraph))


def main():
    readme, pages_dir, kovdump, kovmake = sys.argv[1:5]
    check = Check()
    for tool, program, section in [("kovdump", kovdump, 1), ("kovmake", kovmake, 1),
                                   ("kovpc", None, 1)]:
        page = pages.read_page(os.path.join(pages_dir, f"{tool}.{section}"))
        check.same_items(f"{tool} options", pages.readme_table(readme, f"{tool} option"),
                         page.items("OPTIONS"))
        check.same_items(f"{tool} exit statuses", pages.readme_table(readme, f"{tool} exit status"),
                         page.items("EXIT STATUS"))
        if program is None:
            continue
        text = usage(program)
        if usage_options(text) != set(page.options()):
            check.fail(f"{tool} --help lists {sorted(usage_options(text))}, "
                       f"the page {sorted(page.options())}")
        statuses = {tag for tag, _ in page.items("EXIT STATUS")}
        if usage_statuses(text) != statuses:
            check.fail(f"{tool} --help gives exit statuses {sorted(usage_statuses(text))}, "
                       f"the page {sorted(statuses)}")

    # The viewer's keys: the README's table, a subsection of KEYS for each
    # place.
    kovpc = pages.read_page(os.path.join(pages_dir, "kovpc.1"))
    keys = pages.readme_table(readme, "Where")
    if keys is None:
        check.fail("keys: no table headed Where in the README")
        keys = []
    places = {name.lower(): items for name, items in kovpc.subsections("KEYS").items()}
    for place in {row[0].lower() for row in keys} | places.keys():
        rows = [(NEW_MARK.sub("", key), NEW_MARK.sub("", does)) for where, key, does in keys
                if where.lower() == place]
        check.same_items(f"keys of the {place}", rows, places.get(place, []))

    for failure in check.failures:
        print(failure)
    print(f"{len(check.failures)} disagreements")
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
