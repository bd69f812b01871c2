#!/usr/bin/env python3
"""Checks the translation catalogues.

    check_catalogues.py <ts file>... [--current <ts file of the same language, freshly extracted>...]

Fails on an unfinished or empty translation, a translation that lost or gained a placeholder (%1 … %9, %n),
an accelerator, markup tags, the source's leading or trailing spaces or its closing punctuation, a plural
message whose number of forms does not fit its language, and, given freshly extracted catalogues, on any
message the code has and the committed catalogue lacks (or the other way round).
"""
import re
import sys
import xml.etree.ElementTree as ET

# Plural forms Qt's translator uses for each language we ship.
NUMERUS_FORMS = {"de": 2, "es": 2, "fr": 2, "hi": 2, "it": 2, "pt_BR": 2}

PLACEHOLDER = re.compile(r"%L?(?:[1-9]|n)")
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)[^>]*>")
CLOSING = {
    ".": "stop", "।": "stop", "…": "ellipsis", ":": "colon", "?": "question", "!": "exclamation",
}


def closing_class(text):
    stripped = text.rstrip()
    return CLOSING.get(stripped[-1:], "none") if stripped else "none"


def outer_space(text):
    return (text[: len(text) - len(text.lstrip())], text[len(text.rstrip()):])


def placeholders(text):
    return sorted(p.replace("%L", "%") for p in PLACEHOLDER.findall(text))


def accelerators(text):
    return len(re.findall(r"&(?!&)[^\s&;]", text.replace("&&", "")))


def form_problems(source, form, count_optional=False):
    problems = []
    if not form.strip():
        return ["empty translation"]
    wanted, found = placeholders(source), placeholders(form)
    # A plural form may leave the count out (German "ein Eintrag"), never another placeholder.
    if count_optional and "%n" not in found:
        wanted = [p for p in wanted if p != "%n"]
    if wanted != found:
        problems.append(f"placeholders {wanted} became {found}")
    if accelerators(source) != accelerators(form):
        problems.append("accelerator mark lost or added")
    if sorted(TAG.findall(source)) != sorted(TAG.findall(form)):
        problems.append("markup tags differ")
    if outer_space(source) != outer_space(form):
        problems.append("leading or trailing spaces differ")
    if closing_class(source) != closing_class(form):
        problems.append(f"ends as {closing_class(form)}, the source as {closing_class(source)}")
    return problems


def messages(path):
    root = ET.parse(path).getroot()
    language = root.get("language", "")
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            yield language, name, message


def key(name, message):
    return (name, message.findtext("source", ""), message.findtext("comment", ""))


def check(path):
    findings = []
    for language, context, message in messages(path):
        source = message.findtext("source", "")
        translation = message.find("translation")
        where = f"{path}: {context}: {source!r}"
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("vanished", "obsolete"):
            findings.append(f"{where}: no longer in the code (run the update_translations target)")
            continue
        if translation is None or kind == "unfinished":
            findings.append(f"{where}: not translated")
            continue
        if message.get("numerus") == "yes":
            forms = [f.text or "" for f in translation.findall("numerusform")]
            wanted = NUMERUS_FORMS.get(language)
            if wanted is not None and len(forms) != wanted:
                findings.append(f"{where}: {len(forms)} plural forms, {language} has {wanted}")
            for form in forms:
                findings += [f"{where}: {p}" for p in form_problems(source, form, count_optional=True)]
        else:
            findings += [f"{where}: {p}" for p in form_problems(source, translation.text or "")]
    return findings


def compare(committed, current):
    have = {key(c, m) for _, c, m in messages(committed)}
    wanted = {key(c, m) for _, c, m in messages(current)
              if (m.find("translation") is None or m.find("translation").get("type") not in ("vanished", "obsolete"))}
    findings = [f"{committed}: {c}: {s!r} is in the code but not in the catalogue" for c, s, _ in sorted(wanted - have)]
    findings += [f"{committed}: {c}: {s!r} is no longer in the code" for c, s, _ in sorted(have - wanted)]
    return findings


def main(args):
    committed, current = args, []
    if "--current" in args:
        split = args.index("--current")
        committed, current = args[:split], args[split + 1:]
    if current and len(current) != len(committed):
        print("check_catalogues: give one current catalogue per committed one", file=sys.stderr)
        return 2
    findings = []
    for path in committed:
        findings += check(path)
    for path, fresh in zip(committed, current):
        findings += compare(path, fresh)
    for finding in findings:
        print(finding)
    print(f"check_catalogues: {len(findings)} finding(s) in {len(committed)} catalogue(s)")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
