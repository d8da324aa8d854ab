#!/usr/bin/env python3
"""Every translation file is complete: each source text has a finished translation that keeps
its placeholders (%1, %L1), its escaped ampersands and its file-dialog filter separators."""
import re
import sys
import xml.etree.ElementTree as ET

problems = []
for path in sys.argv[1:]:
    count = 0
    for message in ET.parse(path).getroot().iter('message'):
        count += 1
        source = message.find('source').text or ''
        t = message.find('translation')
        text = t.text or ''
        if t.get('type') in ('unfinished', 'vanished', 'obsolete') or not text:
            problems.append(f'{path}: not translated: {source!r}')
            continue
        marks = lambda s: (sorted(re.findall(r'%L?\d', s)), s.count('&&'), s.count(';;'))
        if marks(source) != marks(text):
            problems.append(f'{path}: placeholders differ: {source!r} -> {text!r}')
    if count < 200:
        problems.append(f'{path}: only {count} messages')
print('\n'.join(problems) or f'translations: complete ({", ".join(sys.argv[1:])})')
sys.exit(1 if problems else 0)
