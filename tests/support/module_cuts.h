// Copies of a module cut short where a test means to cut them, measured from the module's own
// headers: where its segments and tables lie is the build's choice (debug information alone
// can double a module's size), so no cut is a fixed size or a part of the file's size.
#pragma once

#include <elf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

// Where a cut lands.
enum class Cut {
    InProgramHeaders,     // one byte short of the program header table's end
    AfterProgramHeaders,  // the ELF header and the program headers whole, the first loadable segment cut
    InSegments,           // at half of the last loadable segment's end: inside a loadable segment
    InSectionHeaders,     // after the last loadable segment, inside the section header table
};

// The image cut short there.
inline void cut(std::string& image, Cut where) {
    const auto read = [&image]<class T>(std::uint64_t at, T& to) {
        if (at > image.size() || image.size() - at < sizeof to) return false;
        std::memcpy(&to, image.data() + at, sizeof to);
        return true;
    };
    Elf64_Ehdr h{};
    read(0, h);
    const std::uint64_t program_headers_end = h.e_phoff + std::uint64_t{h.e_phnum} * h.e_phentsize;
    std::uint64_t segments_end = 0;
    for (std::uint64_t i = 0; i < h.e_phnum; ++i)
        if (Elf64_Phdr p{}; read(h.e_phoff + i * h.e_phentsize, p) && p.p_type == PT_LOAD)
            segments_end = std::max(segments_end, p.p_offset + p.p_filesz);
    const std::uint64_t section_headers_end = h.e_shoff + std::uint64_t{h.e_shnum} * h.e_shentsize;
    const std::uint64_t at = where == Cut::InProgramHeaders      ? program_headers_end - 1
                             : where == Cut::AfterProgramHeaders ? program_headers_end
                             : where == Cut::InSegments          ? std::max(program_headers_end, segments_end / 2)
                                                                 : std::max(segments_end, section_headers_end - 1);
    image.resize(std::min<std::uint64_t>(at, image.size()));
}
