/* Converts one PDF with getText, as the window program would: all pages,
 * UTF-8 unless -u, page markers only with -m. Exit status is getText's
 * result code (0 = converted). Used by run.sh and the benchmarks. */
#include "nvpdf.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int usage(void)
{
    fprintf(stderr, "usage: nvpdf_convert [-m] [-u] [-o OPTIONS] IN.pdf OUT.txt\n"
                    "  -m  page-marker line before each page\n"
                    "  -u  UTF-16LE output instead of UTF-8\n"
                    "  -o  engine open options, e.g. \"password={secret}\"\n");
    return 2;
}

int main(int argc, char **argv)
{
    int markers = 0, utf16 = 0, i = 1;
    const char *options = NULL;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (strcmp(argv[i], "-m") == 0)
            markers = 1;
        else if (strcmp(argv[i], "-u") == 0)
            utf16 = 1;
        else if (strcmp(argv[i], "-o") == 0 && i + 1 < argc)
            options = argv[++i];
        else
            return usage();
    }
    if (argc - i != 2)
        return usage();
    PageRange all = {1, 0x7FFFFFFF};
    int32_t cancel = 0;
    return getText(argv[i], argv[i + 1], &all, 1, options, &cancel, 0, NULL, markers, utf16);
}
