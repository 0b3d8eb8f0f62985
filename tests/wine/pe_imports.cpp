/*
 * Reads a 64-bit PE file whole into memory, then walks from the DOS header to the NT headers, the
 * section table and the import directory, collecting each import descriptor's DLL name. The
 * addresses in the file are image addresses, so SectionMap turns each one into a file offset
 * through the section that covers it. Every read is bounds-checked by ReadAt or StringAt. A read
 * past the end, a bad signature or an unmapped address makes the whole result nothing rather than
 * a partial list.
 */
#include "pe_imports.h"

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace {
using Bytes = std::vector<char>;

// A structure at `offset`, copied out since the file gives no alignment.
template <typename T>
std::optional<T> ReadAt(const Bytes& bytes, size_t offset)
{
    // Written as a subtraction so that offset plus size cannot overflow; for example, a 10-byte
    // file at offset 8 leaves 2 bytes, too few for any header.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
        return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// A NUL-terminated string at `offset` that ends inside the file.
std::optional<std::string> StringAt(const Bytes& bytes, size_t offset)
{
    if (offset >= bytes.size())
        return std::nullopt;
    const char* start = bytes.data() + offset;
    // The search stops at the file's end, so a name with no terminator gives nothing.
    const void* end = std::memchr(start, '\0', bytes.size() - offset);
    if (!end)
        return std::nullopt;
    return std::string(start, static_cast<const char*>(end));
}

// Where an address of the loaded image lies in the file, through the
// section that holds it.
class SectionMap {
public:
    explicit SectionMap(std::vector<IMAGE_SECTION_HEADER> sections) : m_sections(std::move(sections)) {}

    std::optional<size_t> FileOffset(DWORD rva) const
    {
        // Only the section's raw data counts: an address beyond SizeOfRawData has no bytes in the
        // file and maps to nothing.
        for (const IMAGE_SECTION_HEADER& section : m_sections)
            if (rva >= section.VirtualAddress && rva - section.VirtualAddress < section.SizeOfRawData)
                return size_t{section.PointerToRawData} + (rva - section.VirtualAddress);
        return std::nullopt;
    }

private:
    std::vector<IMAGE_SECTION_HEADER> m_sections;
};

std::optional<Bytes> ReadFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

std::optional<std::vector<std::string>> ImportedDlls(const std::string& file)
{
    const std::optional<Bytes> bytes = ReadFile(file);
    if (!bytes)
        return std::nullopt;
    const auto dos = ReadAt<IMAGE_DOS_HEADER>(*bytes, 0);
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE || dos->e_lfanew < 0)
        return std::nullopt;
    // e_lfanew was checked to be non-negative, so the cast keeps its value.
    const auto headersAt = static_cast<size_t>(dos->e_lfanew);
    const auto nt = ReadAt<IMAGE_NT_HEADERS64>(*bytes, headersAt);
    if (!nt || nt->Signature != IMAGE_NT_SIGNATURE || nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
        return std::nullopt;

    std::vector<IMAGE_SECTION_HEADER> sections;
    // The section headers follow the optional header at the size the file header gives, not at the
    // structure's own size.
    const size_t sectionsAt =
        headersAt + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt->FileHeader.SizeOfOptionalHeader;
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
        const auto section = ReadAt<IMAGE_SECTION_HEADER>(*bytes, sectionsAt + i * sizeof(IMAGE_SECTION_HEADER));
        if (!section)
            return std::nullopt;
        sections.push_back(*section);
    }
    const SectionMap map(std::move(sections));

    std::vector<std::string> dlls;
    // A directory array that stops before the import entry means no imports: an empty list, not a
    // failure.
    if (nt->OptionalHeader.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_IMPORT)
        return dlls;
    const IMAGE_DATA_DIRECTORY directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0)
        return dlls;
    const std::optional<size_t> tableAt = map.FileOffset(directory.VirtualAddress);
    if (!tableAt)
        return std::nullopt;
    // The table ends with an all-zero entry.
    for (size_t at = *tableAt;; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto entry = ReadAt<IMAGE_IMPORT_DESCRIPTOR>(*bytes, at);
        if (!entry)
            return std::nullopt;
        // A zero Name marks the end of the table; the entry's other fields are not examined.
        if (entry->Name == 0)
            return dlls;
        const std::optional<size_t> nameAt = map.FileOffset(entry->Name);
        const std::optional<std::string> name = nameAt ? StringAt(*bytes, *nameAt) : std::nullopt;
        if (!name)
            return std::nullopt;
        dlls.push_back(*name);
    }
}
