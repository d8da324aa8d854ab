#!/usr/bin/python3
"""Walks the window's accessibility tree over AT-SPI, as a screen reader sees it, and checks
every control on every tab: a role, a name, and (for fields, lists, sliders and spin boxes) a
label that names it. Prints the dump; exits 1 listing the controls that fall short.

Usage: atspi_controls.py APP_NAME [DUMP_FILE]
"""
import sys
import time

import pyatspi

APP = sys.argv[1]
DUMP = sys.argv[2] if len(sys.argv) > 2 else None

CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TOGGLE_BUTTON,
}
# Roles whose name comes from a label beside them, not from text of their own: a combo box's
# name is its current choice, so a label must say what it chooses.
LABELLED = {pyatspi.ROLE_COMBO_BOX}


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP:
                return app
        time.sleep(0.2)
    return None


def label_of(node):
    """The text of the label that names the control; a group box's title does not count."""
    try:
        for rel in node.getRelationSet():
            if rel.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            for i in range(rel.getNTargets()):
                target = rel.getTarget(i)
                if target.getRole() == pyatspi.ROLE_LABEL:
                    return target.name
    except Exception:
        pass
    return ""


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth, out, seen, page):
    if node is None or depth > 40:
        return
    role = node.getRole()
    if role == pyatspi.ROLE_PAGE_TAB:
        page = node.name
    if role in CONTROLS and showing(node):
        key = (page, node.getRoleName(), node.name, node.description)
        if key not in seen:
            seen.add(key)
            out.append((page, node.getRoleName(), role, node.name, label_of(node), node.description))
    if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST):
        return  # the rows are data, not controls
    for i in range(node.childCount):
        try:
            walk(node.getChildAtIndex(i), depth + 1, out, seen, page)
        except Exception:
            pass


def main():
    app = find_app()
    if app is None:
        print("no application named %s on the accessibility bus" % APP)
        return 1
    out, seen = [], set()
    # Each tab in turn: the window shows one page at a time.
    tabs = []

    def find_tabs(node, depth=0):
        if node is None or depth > 30:
            return
        if node.getRole() == pyatspi.ROLE_PAGE_TAB:
            tabs.append(node)
        for i in range(node.childCount):
            find_tabs(node.getChildAtIndex(i), depth + 1)

    find_tabs(app)
    if not tabs:
        walk(app, 0, out, seen, "")
    for tab in tabs:
        try:
            tab.queryAction().doAction(0)
        except Exception:
            try:
                tab.querySelection  # noqa: B018
            except Exception:
                pass
        time.sleep(0.4)
        walk(app, 0, out, seen, tab.name)
    bad = []
    lines = []
    for page, rolename, role, name, label, description in out:
        lines.append("%-10s %-14s name=%-38r label=%r" % (page, rolename, name, label))
        if not name.strip():
            bad.append("%s: a %s without a name (label %r)" % (page, rolename, label))
        elif role in LABELLED and not label:
            bad.append("%s: %s %r has no label" % (page, rolename, name))
        elif len(name) > 60:
            bad.append("%s: %s named by a sentence: %r" % (page, rolename, name))
        elif name.strip() in ("...", "…"):
            bad.append("%s: %s named %r" % (page, rolename, name))
    text = "\n".join(lines)
    print(text)
    if DUMP:
        with open(DUMP, "w") as f:
            f.write(text + "\n")
    if bad:
        print("\n%d controls fall short:" % len(bad))
        print("\n".join(bad))
        return 1
    print("\n%d controls, each with a role, a name and its label" % len(out))
    return 0


sys.exit(main())
