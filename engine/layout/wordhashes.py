#!/usr/bin/env python3
"""Writes a C++ source with the sorted word hashes of a word list (one word a
line, UTF-8), as layout/WordSet.h hashes words: FNV-1a over the lower-cased
characters. Words with an apostrophe (possessives) are left out.

usage: wordhashes.py WORDLIST NAME OUT.cpp
"""
import sys


def word_hash(word):
    value = 0xcbf29ce484222325
    for c in word.lower():
        value = ((value ^ ord(c)) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return value


def main(source, name, out):
    with open(source, encoding='utf-8') as words:
        hashes = sorted({word_hash(w.strip()) for w in words if w.strip() and "'" not in w})
    with open(out, 'w', encoding='ascii') as cpp:
        cpp.write('// Generated from %s by wordhashes.py.\n#include <cstddef>\n#include <cstdint>\n\n' % source)
        cpp.write('namespace tet::layout {\n\nextern const std::uint64_t %s[] = {\n' % name)
        for i in range(0, len(hashes), 4):
            cpp.write('    ' + ', '.join('0x%016xULL' % h for h in hashes[i:i + 4]) + ',\n')
        cpp.write('};\nextern const std::size_t %sCount = %d;\n\n} // namespace tet::layout\n' % (name, len(hashes)))


if __name__ == '__main__':
    main(*sys.argv[1:])
