#!/usr/bin/env python3
"""Fails when the page's TypeScript (web/src) holds a Japanese caption that a
C++ source (src/) also holds as a literal: such a caption has one home, the
C++, and reaches the page through the WebAssembly. Comments are not read, and
literals of punctuation alone (、・〜（ and the like) are not captions.

Usage: check_shared_captions.py ROOT
"""
import pathlib
import re
import sys

# Kana and kanji: a literal with none of them is punctuation, marks or ASCII.
JAPANESE = re.compile('[\u3005\u3041-\u3096\u30a1-\u30fa\u30fc\u3400-\u4dbf\u4e00-\u9fff\uff66-\uff9f]')


def _quoted(text, i, quote):
    """The literal that starts after the quote at i - 1, and the index past its end."""
    out = []
    while i < len(text) and text[i] != quote:
        if text[i] == '\\' and i + 1 < len(text):
            out.append(text[i:i + 2] if text[i + 1] not in '\'"`\\' else text[i + 1])
            i += 2
        elif text[i] == '\n' and quote != '`':
            break
        else:
            out.append(text[i])
            i += 1
    return ''.join(out), i + 1


def _comment_end(text, i):
    """Where a comment that starts at i ends (C++ and TypeScript alike); None when none starts there."""
    if text.startswith('//', i):
        end = text.find('\n', i)
    elif text.startswith('/*', i):
        end = text.find('*/', i + 2)
        end = end + 2 if end >= 0 else end
    else:
        return None
    return len(text) if end < 0 else end


def cpp_literals(text):
    """Each string literal of a C++ source, comments skipped."""
    i, found = 0, []
    while i < len(text):
        c = text[i]
        if _comment_end(text, i) is not None:
            i = _comment_end(text, i)
        elif c == 'R' and text.startswith('R"', i) and not (i and (text[i - 1].isalnum() or text[i - 1] == '_')):
            open_end = text.find('(', i)
            delimiter = ')' + text[i + 2:open_end] + '"'
            end = text.find(delimiter, open_end)
            found.append((text.count('\n', 0, i) + 1, text[open_end + 1:end]))
            i = end + len(delimiter)
        elif c == '"':
            literal, after = _quoted(text, i + 1, '"')
            found.append((text.count('\n', 0, i) + 1, literal))
            i = after
        elif c == "'" and not (i and text[i - 1].isalnum() and text[i + 1:i + 2].isalnum()):
            # A character literal (a digit separator such as 1'000 is left alone).
            _, i = _quoted(text, i + 1, "'")
        else:
            i += 1
    return found


def ts_literals(text):
    """Each string literal of a TypeScript source, and each template literal
    with its ${...} written %1, %2…, as Qt's arg() marks the places it
    fills (a template's own ${...} is read as code); comments skipped."""
    found = []
    # The templates whose ${...} is being read, each with its braces open there.
    open_templates = []

    def template(i, frame):
        """Reads a template literal's text from i up to its end or its next ${."""
        while i < len(text):
            if text[i] == '\\':
                frame['parts'].append(text[i + 1])
                i += 2
            elif text[i] == '`':
                found.append((frame['line'], ''.join(frame['parts'])))
                return i + 1
            elif text.startswith('${', i):
                frame['places'] += 1
                frame['parts'].append('%' + str(frame['places']))
                open_templates.append(frame)
                return i + 2
            else:
                frame['parts'].append(text[i])
                i += 1
        return i

    i = 0
    while i < len(text):
        c = text[i]
        if _comment_end(text, i) is not None:
            i = _comment_end(text, i)
        elif c in '\'"':
            literal, after = _quoted(text, i + 1, c)
            found.append((text.count('\n', 0, i) + 1, literal))
            i = after
        elif c == '`':
            i = template(i + 1, {'line': text.count('\n', 0, i) + 1, 'parts': [], 'places': 0, 'braces': 0})
        elif c == '{' and open_templates:
            open_templates[-1]['braces'] += 1
            i += 1
        elif c == '}' and open_templates:
            if open_templates[-1]['braces'] == 0:
                i = template(i + 1, open_templates.pop())
            else:
                open_templates[-1]['braces'] -= 1
                i += 1
        else:
            i += 1
    return found


def duplicates(root):
    root = pathlib.Path(root)
    held = {}
    for source in sorted(list((root / 'src').rglob('*.cpp')) + list((root / 'src').rglob('*.h'))):
        for _, literal in cpp_literals(source.read_text(encoding='utf-8')):
            if JAPANESE.search(literal):
                held.setdefault(literal, source.relative_to(root).as_posix())
    found = []
    for page in sorted((root / 'web' / 'src').rglob('*.ts')):
        for line, literal in ts_literals(page.read_text(encoding='utf-8')):
            if literal in held:
                found.append(f'{page.relative_to(root).as_posix()}:{line}: "{literal}" is also in {held[literal]}')
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = duplicates(sys.argv[1])
    if found:
        print('Captions the C++ holds, copied into the page (take them from the WebAssembly):')
        print('\n'.join(found))
        sys.exit(1)
    print('No caption of the C++ is copied into the page.')


if __name__ == '__main__':
    main()
