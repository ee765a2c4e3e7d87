#pragma once
// A file's bytes read or written whole, for tests that put a file in place and
// check what is left of it afterwards. A missing file reads as empty.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tarnwick::test {

inline std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void Spit(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace tarnwick::test
