/*
 * Reads and writes whole files in binary mode, so bytes pass through without newline translation.
 * SameFileBytes compares the full contents of two files.
 */
#include "folder_files.h"

#include <fstream>
#include <iterator>

std::optional<std::string> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

bool SameFileBytes(const std::string& a, const std::string& b)
{
    const std::optional<std::string> first = FileBytes(a);
    // If the first file is unreadable the result is false. If only the second fails, comparing a
    // filled optional with an empty one is also false.
    return first && first == FileBytes(b);
}
