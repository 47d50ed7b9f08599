"""The element modules, which register their decoders and generators in
base's tables when they are imported; either may not exist yet."""

import importlib
import sys

from . import base

ELEMENT_MODULES = ("kovref.ie_group1", "kovref.ie_group2")


def load_element_modules():
    """Imports the element modules that exist; returns their names."""
    loaded = []
    for name in ELEMENT_MODULES:
        try:
            importlib.import_module(name)
        except ModuleNotFoundError as e:
            if e.name != name:
                _broken(name, e)
            continue
        except Exception as e:  # a module still being written must not stop the rest
            _broken(name, e)
            continue
        loaded.append(name)
    return loaded


def _broken(name, e):
    print("kovref: %s not loaded: %s: %s" % (name, type(e).__name__, e), file=sys.stderr)


def _module_of(fn):
    fn = getattr(fn, "func", fn)  # functools.partial
    return getattr(fn, "__module__", None)


def generators_of(module):
    """ident -> generator of the generators that `module` registered."""
    return {ident: gen for ident, gen in base.ELEMENT_GENERATORS.items()
            if _module_of(gen) == module}
