#!/usr/bin/env python3
"""Adds to each help folder's contents page (index.htm) a link to every page not
linked yet, under a closing section, using the page's <title> as the text."""
import html, os, re, sys, urllib.parse

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Help')
HEADINGS = {'HelpFiles_00': 'Ventanas y avisos', 'HelpFiles_02': 'Windows and notices'}

for folder, heading in HEADINGS.items():
    d = os.path.join(ROOT, folder)
    index = os.path.join(d, 'index.htm')
    text = open(index, encoding='utf-8').read()
    linked = {urllib.parse.unquote(h) for h in re.findall(r'href="([^"#]+)', text)}
    pages = sorted(p for p in os.listdir(d) if p.endswith('.htm') and p != 'index.htm' and p not in linked)
    if not pages:
        continue
    items = []
    for p in pages:
        m = re.search(r'<title>(.*?)</title>', open(os.path.join(d, p), encoding='utf-8').read(), re.S)
        title = html.unescape(m.group(1).strip()) if m else p[:-4]
        items.append('<li><a href="%s">%s</a></li>' % (urllib.parse.quote(p), html.escape(title)))
    marker = '<h2>%s</h2>\n<ul>\n' % heading
    if marker in text:
        text = text.replace(marker, marker + '\n'.join(items) + '\n', 1)
    else:
        text = text.replace('</body>', marker + '\n'.join(items) + '\n</ul>\n</body>', 1)
    open(index, 'w', encoding='utf-8').write(text)
    print('%s: %d pages linked' % (folder, len(pages)), file=sys.stderr)
