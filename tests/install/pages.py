"""Reading the manual pages (the man(7) macros they use) and the README's
tables as plain text, so the tests can compare what they say."""

import re

# Font macros: the first group joins its words with spaces, the second
# alternates fonts and joins them without.
JOINED = {"B", "I", "SM", "SB"}
ALTERNATING = {"BR", "BI", "IB", "IR", "RB", "RI"}
# Macros that end a tagged paragraph's body.
BREAKS = {"TP", "SH", "SS", "PP", "LP", "P"}

ESCAPES = [
    (re.compile(r"\\f(\(..|\[[^]]*\]|.)"), ""),
    (re.compile(r"\\\((aq)"), "'"),
    (re.compile(r"\\\((dq|lq|rq)"), '"'),
    (re.compile(r"\\\((em)"), "--"),
    (re.compile(r"\\[&|^c%]"), ""),
    (re.compile(r"\\[~ ]"), " "),
    (re.compile(r"\\-"), "-"),
    (re.compile(r"\\e"), "\\\\"),
]


def unescape(text):
    for pattern, replacement in ESCAPES:
        text = pattern.sub(replacement, text)
    return text


def normal(text):
    """TEXT with its white space collapsed."""
    return " ".join(text.split())


def macro_args(rest):
    """The arguments of a macro line, quotes honoured ("" is a quote)."""
    args, i = [], 0
    while i < len(rest):
        if rest[i] == " ":
            i += 1
        elif rest[i] == '"':
            j, arg = i + 1, ""
            while j < len(rest):
                if rest.startswith('""', j):
                    arg, j = arg + '"', j + 2
                elif rest[j] == '"':
                    break
                else:
                    arg, j = arg + rest[j], j + 1
            args.append(arg)
            i = j + 1
        else:
            j = rest.find(" ", i)
            j = len(rest) if j < 0 else j
            args.append(rest[i:j])
            i = j
    return args


def parse_line(line):
    """(macro name or None, its arguments or the text line)."""
    if line.startswith((".", "'")):
        name, _, rest = line[1:].strip().partition(" ")
        return name, macro_args(rest.strip())
    return None, line


def text_of(name, args):
    """The words a line puts on the page: a text line, a font macro's
    arguments; nothing for other macros."""
    if name is None:
        return unescape(args)
    if name in JOINED:
        return unescape(" ".join(args))
    if name in ALTERNATING:
        return unescape("".join(args))
    return ""


class Page:
    """A page as sections of tagged paragraphs: sections[NAME][SUBSECTION]
    is a list of (tag, body); the subsection before the first .SS is ""."""

    def __init__(self):
        self.sections = {}
        self.title = None

    def items(self, section, subsection=""):
        return self.sections.get(section, {}).get(subsection, [])

    def subsections(self, section):
        return {name: items for name, items in self.sections.get(section, {}).items() if name}

    def options(self):
        return [tag for tag, _ in self.items("OPTIONS")]


def read_page(path):
    page = Page()
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if not line.startswith(('.\\"', "'\\\""))]
    section = subsection = None
    item = None  # [tag, body words] of the open tagged paragraph
    i = 0
    while i < len(lines):
        name, args = parse_line(lines[i])
        i += 1
        if name in BREAKS:
            item = None
        if name == "TH":
            page.title = args
        elif name == "SH":
            section, subsection = " ".join(args), ""
            page.sections.setdefault(section, {}).setdefault(subsection, [])
        elif name == "SS":
            subsection = " ".join(args)
            page.sections[section].setdefault(subsection, [])
        elif name == "TP" and i < len(lines):
            tag = normal(text_of(*parse_line(lines[i])))
            i += 1
            item = [tag, []]
            page.sections[section][subsection].append(item)
        elif item is not None:
            item[1].append(text_of(name, args))
    for subsections in page.sections.values():
        for key, items in subsections.items():
            subsections[key] = [(tag, normal(" ".join(words))) for tag, words in items]
    return page


def option_names(tag):
    """The names a tag like "-v, --verbose" or "--prtcl LIST" gives."""
    return [word.split()[0] for word in tag.split(", ")]


def readme_tables(path):
    """Every table of the README: a list of (header cells, rows of cells),
    the cells without markdown's backticks."""
    tables, rows = [], []
    with open(path, encoding="utf-8") as f:
        for line in list(f) + [""]:
            if line.lstrip().startswith("|"):
                cells = re.split(r"(?<!\\)\|", line.strip().strip("|"))
                rows.append([normal(cell.replace("`", "").replace("\\|", "|")) for cell in cells])
            elif rows:
                tables.append((rows[0], rows[2:]))
                rows = []
    return tables


def readme_table(path, header):
    """The rows of the README's table whose first header cell is HEADER."""
    for head, rows in readme_tables(path):
        if head[0] == header:
            return rows
    return None
