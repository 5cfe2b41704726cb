#!/usr/bin/env python3
"""Merges rows into the translation tables (app/translations/boss_<lang>.ts).

usage: ts_merge.py <lang> <rows.json>   rows.json maps Korean source text -> translation

Rows are kept in the "ui" context, sorted by source text; an existing row is replaced.
A literal backslash-n in either text becomes a line break.
"""
import json
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, '..', 'app', 'translations')
LOCALES = {'en': 'en_US', 'vi': 'vi_VN', 'zh': 'zh_CN', 'th': 'th_TH'}


def load(path):
    contexts = {}
    if os.path.exists(path):
        root = ET.parse(path).getroot()
        for ctx in root.findall('context'):
            name = ctx.findtext('name')
            rows = contexts.setdefault(name, {})
            for msg in ctx.findall('message'):
                rows[msg.findtext('source')] = msg.findtext('translation') or ''
    return contexts


def save(path, lang, contexts):
    root = ET.Element('TS', version='2.1', language=LOCALES[lang], sourcelanguage='ko_KR')
    for name in sorted(contexts):
        ctx = ET.SubElement(root, 'context')
        ET.SubElement(ctx, 'name').text = name
        for source in sorted(contexts[name]):
            msg = ET.SubElement(ctx, 'message')
            ET.SubElement(msg, 'source').text = source
            ET.SubElement(msg, 'translation').text = contexts[name][source]
    ET.indent(root)
    with open(path, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(root, encoding='unicode'))
        f.write('\n')


def main():
    lang, rows_path = sys.argv[1], sys.argv[2]
    context = sys.argv[3] if len(sys.argv) > 3 else 'ui'
    path = os.path.join(TABLES, f'boss_{lang}.ts')
    contexts = load(path)
    with open(rows_path, encoding='utf-8') as f:
        rows = json.load(f)
    target = contexts.setdefault(context, {})
    for source, text in rows.items():
        target[source.replace('\\n', '\n')] = text.replace('\\n', '\n')
    save(path, lang, contexts)
    print(f'{path}: {sum(len(r) for r in contexts.values())} rows')


if __name__ == '__main__':
    main()
