#!/usr/bin/env python3
"""Every translation file is complete: each source text has a finished translation that keeps
its placeholders (%1, %L1), its escaped ampersands and its file-dialog filter separators; a
text with plural forms has every form its language needs, each keeping them too.

English (kestrova_en.ts) holds only the plural forms: its other texts are the sources."""
import os
import re
import sys
import xml.etree.ElementTree as ET

# Plural forms per language, as Qt counts them.
FORMS = {'en': 2, 'de': 2, 'fr': 2, 'es': 2, 'it': 2, 'pt': 2, 'nl': 2, 'pl': 3, 'ru': 3, 'ja': 1, 'zh': 1}

problems = []
marks = lambda s: (sorted(re.findall(r'%L?\d', s)), s.count('&&'), s.count(';;'))
for path in sys.argv[1:]:
    root = ET.parse(path).getroot()
    language = (root.get('language') or os.path.basename(path).split('_', 1)[1].split('.')[0]).split('_')[0]
    plural_only = language == 'en'
    count = 0
    for message in root.iter('message'):
        count += 1
        source = message.find('source').text or ''
        t = message.find('translation')
        numerus = message.get('numerus') == 'yes'
        if plural_only and not numerus:
            continue
        forms = [f.text or '' for f in t.findall('numerusform')] if numerus else [t.text or '']
        if t.get('type') in ('unfinished', 'vanished', 'obsolete') or not any(forms):
            problems.append(f'{path}: not translated: {source!r}')
            continue
        if numerus and len(forms) != FORMS.get(language, 2):
            problems.append(f'{path}: {len(forms)} plural forms, {language} has {FORMS.get(language, 2)}: {source!r}')
        for text in forms:
            if not text:
                problems.append(f'{path}: an empty plural form: {source!r}')
            elif marks(source) != marks(text):
                problems.append(f'{path}: placeholders differ: {source!r} -> {text!r}')
    if count < 200:
        problems.append(f'{path}: only {count} messages')
print('\n'.join(problems) or f'translations: complete ({", ".join(sys.argv[1:])})')
sys.exit(1 if problems else 0)
