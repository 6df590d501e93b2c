// Prints the text the rich-text reader finds in a file, as UTF-8, one line a paragraph.
#include <cstdio>

#include "help/rtf_reader.h"
#include "ui/disk.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: harmovel_rtf_text FILE.rtf\n", stderr);
        return 2;
    }
    const std::optional<std::string> rtf = ui::disk::read(argv[1]);
    if (!rtf) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    for (const ui::Paragraph& paragraph : help::readRtf(*rtf).paragraphs) {
        for (const ui::TextRun& run : paragraph.runs) std::fputs(run.text.c_str(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
