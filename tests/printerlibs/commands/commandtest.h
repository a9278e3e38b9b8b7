// A memory port to send printer commands into, bytes typed as hexadecimal text, and small image
// files for the file and data forms of the image commands.
#ifndef COMMANDTEST_H
#define COMMANDTEST_H

#include "printerlibs/printerlibs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace commandtest {

// "1B 40 0A" -> the three bytes.
inline std::string X(const std::string &hex)
{
    std::string out;
    for (size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        i += 2;
    }
    return out;
}

// The bytes as "1B 40 0A", for readable failure messages.
inline std::string Hex(const std::string &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

inline std::string Repeat(const std::string &bytes, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += bytes;
    return out;
}

// A memory port of the given size; Take() returns what was sent since the last Take().
class MemoryPort
{
public:
    explicit MemoryPort(unsigned size = 1u << 22) : handle(Pos_OpenMemory(size)) {}
    ~MemoryPort()
    {
        if (handle)
            Pos_Close(handle);
    }
    MemoryPort(const MemoryPort &) = delete;
    MemoryPort &operator=(const MemoryPort &) = delete;

    void *Handle() const { return handle; }
    std::string Take()
    {
        const char *data = static_cast<const char *>(Pos_MemoryData(handle));
        std::string out(data ? data : "", data ? static_cast<size_t>(Pos_MemoryDataLength(handle)) : 0);
        Pos_ClearMemoryData(handle);
        return out;
    }

private:
    void *handle;
};

// A 24-bit BMP of w x h pixels, bottom row first, each pixel black where dot(x, y) holds.
template <typename Dot>
std::string Bmp24(int w, int h, Dot dot)
{
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const int dataSize = rowBytes * h;
    std::string b;
    auto u16 = [&](unsigned v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>((v >> 8) & 0xFF);
    };
    auto u32 = [&](unsigned v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    b += "BM";
    u32(54 + dataSize);
    u32(0);
    u32(54);
    u32(40);
    u32(static_cast<unsigned>(w));
    u32(static_cast<unsigned>(h));
    u16(1);
    u16(24);
    u32(0);
    u32(static_cast<unsigned>(dataSize));
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int y = h - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < w; ++x)
            row.append(3, dot(x, y) ? '\0' : '\xFF');
        row.resize(static_cast<size_t>(rowBytes), '\0');
        b += row;
    }
    return b;
}

// A folder under the temporary directory, removed with its files.
class TempFolder
{
public:
    TempFolder()
    {
        const char *base = std::getenv("TMPDIR");
        std::string templ = std::string(base && *base ? base : "/tmp") + "/vornidex-cmd-XXXXXX";
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data()))
            path = buf.data();
    }
    ~TempFolder()
    {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    std::string Write(const std::string &name, const std::string &contents) const
    {
        const std::string file = path + "/" + name;
        if (FILE *f = std::fopen(file.c_str(), "wb")) {
            std::fwrite(contents.data(), 1, contents.size(), f);
            std::fclose(f);
        }
        return file;
    }

private:
    std::string path;
};

} // namespace commandtest

#endif
