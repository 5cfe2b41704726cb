#!/usr/bin/env python3
"""Merges rows into the translation tables (app/translations/boss_<lang>.ts).

usage: ts_merge.py <lang> <rows.json> [context]   rows.json maps Korean source text -> translation
       ts_merge.py <lang> --obsolete <sources.json>  sources.json lists rows no code looks up

Rows are kept in the "ui" context, sorted by source text; an existing row is replaced
(and is in use again if it was obsolete). Obsolete rows stay in the table, marked
type="obsolete", so translators skip them and lrelease leaves them out of the binary.
A literal backslash-n in either text becomes a line break.
"""
import json
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, '..', 'app', 'translations')
LOCALES = {'en': 'en_US', 'vi': 'vi_VN', 'zh': 'zh_CN', 'th': 'th_TH'}


OBSOLETE = 'obsolete'


class Row:
    def __init__(self, text, kind=None):
        self.text = text
        self.kind = kind  # None, or the translation's type ("obsolete", "unfinished")


def load(path):
    contexts = {}
    if os.path.exists(path):
        root = ET.parse(path).getroot()
        for ctx in root.findall('context'):
            name = ctx.findtext('name')
            rows = contexts.setdefault(name, {})
            for msg in ctx.findall('message'):
                tr = msg.find('translation')
                text = tr.text if tr is not None and tr.text else ''
                rows[msg.findtext('source')] = Row(text, tr.get('type') if tr is not None else None)
    return contexts


def save(path, lang, contexts):
    root = ET.Element('TS', version='2.1', language=LOCALES[lang], sourcelanguage='ko_KR')
    for name in sorted(contexts):
        ctx = ET.SubElement(root, 'context')
        ET.SubElement(ctx, 'name').text = name
        for source in sorted(contexts[name]):
            msg = ET.SubElement(ctx, 'message')
            ET.SubElement(msg, 'source').text = source
            row = contexts[name][source]
            tr = ET.SubElement(msg, 'translation')
            if row.kind:
                tr.set('type', row.kind)
            tr.text = row.text
    ET.indent(root)
    with open(path, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(root, encoding='unicode'))
        f.write('\n')


def main():
    lang = sys.argv[1]
    path = os.path.join(TABLES, f'boss_{lang}.ts')
    contexts = load(path)
    if sys.argv[2] == '--obsolete':
        with open(sys.argv[3], encoding='utf-8') as f:
            sources = json.load(f)
        target = contexts.setdefault('ui', {})
        for source in sources:
            source = source.replace('\\n', '\n')
            if source not in target:
                sys.exit(f'{path}: no row {source!r}')
            target[source].kind = OBSOLETE
    else:
        rows_path = sys.argv[2]
        context = sys.argv[3] if len(sys.argv) > 3 else 'ui'
        with open(rows_path, encoding='utf-8') as f:
            rows = json.load(f)
        target = contexts.setdefault(context, {})
        for source, text in rows.items():
            target[source.replace('\\n', '\n')] = Row(text.replace('\\n', '\n'))
    save(path, lang, contexts)
    print(f'{path}: {sum(len(r) for r in contexts.values())} rows')


if __name__ == '__main__':
    main()
