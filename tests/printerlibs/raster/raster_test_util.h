#ifndef RASTER_TEST_UTIL_H
#define RASTER_TEST_UTIL_H

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include <stdlib.h>

using Bytes = std::vector<unsigned char>;

// Copies a malloc()ed result and frees it; a null result gives an empty vector. The size is
// taken by reference so that Take(f(&size), size) reads it after f has set it.
inline Bytes Take(unsigned char *p, const int &size)
{
    Bytes b;
    if (p && size > 0)
        b.assign(p, p + size);
    std::free(p);
    return b;
}

// Mono rows of w x h pixels drawn from a predicate, (w + 7) / 8 bytes a row.
template <typename Dot>
Bytes MonoImage(int w, int h, Dot dot)
{
    const int stride = (w + 7) / 8;
    Bytes b(std::size_t(stride) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (dot(x, y))
                b[std::size_t(y) * stride + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    return b;
}

// Small deterministic generator, so that noise images are the same on every run.
inline std::uint32_t NextRandom(std::uint32_t &state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The named test images: blank, black, text-like blocks, noise.
inline Bytes PatternImage(const std::string &kind, int w, int h)
{
    std::uint32_t seed = 0x9E3779B9u ^ std::uint32_t(w * 131 + h);
    if (kind == "blank")
        return MonoImage(w, h, [](int, int) { return false; });
    if (kind == "black")
        return MonoImage(w, h, [](int, int) { return true; });
    if (kind == "text")
        return MonoImage(w, h, [](int x, int y) {
            const int cx = x % 12, cy = y % 20;
            if (cx >= 9 || cy >= 15)
                return false; // gaps between glyph cells and lines
            return ((x / 12) * 7 + (y / 20) * 3 + cx * cy) % 5 < 2 || cx == 0 || cy == 14;
        });
    return MonoImage(w, h, [&seed](int, int) { return (NextRandom(seed) & 1) != 0; });
}

// A private folder under the temporary directory, removed with its files at the end.
class TempDir
{
public:
    TempDir()
    {
        const char *base = std::getenv("TMPDIR");
        std::string templ = std::string(base && *base ? base : "/tmp") + "/vornidex-raster-XXXXXX";
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data()))
            path_ = buf.data();
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    bool ok() const { return !path_.empty(); }
    std::string file(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

#endif
