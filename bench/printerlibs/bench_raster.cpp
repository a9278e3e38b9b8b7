// Raster conversion and JBIG coding, each beside an outside tool on the same image in the same
// run. The tools are timed as whole processes (start, read, work, write, exit), so the ratios
// compare our function call with what a user would otherwise run.
//
//   build/bench/printerlibs/bench_raster

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "printerlibs/imgutils.h"

extern char **environ;

namespace {

const int kPhotoWidth = 2000, kPhotoHeight = 3000;
const int kLabelWidth = 832, kLabelHeight = 1200; // 104 x 150 mm at 203 dpi

// A photo-like gray picture: smooth shading, a ripple and a little grain.
const std::vector<unsigned char> &Photo()
{
    static const std::vector<unsigned char> photo = [] {
        std::vector<unsigned char> g(std::size_t(kPhotoWidth) * kPhotoHeight);
        std::uint32_t seed = 1;
        for (int y = 0; y < kPhotoHeight; ++y) {
            for (int x = 0; x < kPhotoWidth; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const double v = 128.0 + 90.0 * std::sin(x * 0.004 + y * 0.002) + 30.0 * std::cos(y * 0.01)
                                 + double(seed >> 28) - 8.0;
                g[std::size_t(y) * kPhotoWidth + x] = static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
            }
        }
        return g;
    }();
    return photo;
}

// A full label: a frame, lines of text-like glyphs, a barcode and a dithered picture.
const std::vector<unsigned char> &Label()
{
    static const std::vector<unsigned char> label = [] {
        const int stride = kLabelWidth / 8;
        std::vector<unsigned char> b(std::size_t(stride) * kLabelHeight, 0);
        auto dot = [&](int x, int y) {
            b[std::size_t(y) * stride + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        };
        for (int y = 8; y < kLabelHeight - 8; ++y)
            for (int x = 8; x < kLabelWidth - 8; ++x)
                if (x < 14 || x >= kLabelWidth - 14 || y < 14 || y >= kLabelHeight - 14)
                    dot(x, y);
        std::uint32_t seed = 7;
        for (int line = 0; line < 14; ++line) {
            const int glyphs = 20 + (line * 7) % 18;
            for (int c = 0; c < glyphs; ++c) {
                seed = seed * 1664525u + 1013904223u;
                const std::uint32_t shape = seed;
                for (int y = 0; y < 24; ++y)
                    for (int x = 0; x < 16; ++x)
                        if (((shape >> ((x / 4) + 4 * (y / 6))) & 1) && (x % 4 != 3) && (y % 6 != 5))
                            dot(40 + c * 20 + x, 40 + line * 36 + y);
            }
        }
        for (int x = 60; x < 760; ++x) {
            seed = seed * 1664525u + 1013904223u;
            if ((seed >> 29) < 4)
                for (int y = 580; y < 760; ++y)
                    dot(x, y);
        }
        for (int y = 800; y < 1150; ++y)
            for (int x = 60; x < 460; ++x)
                if (Floyd16x16[(y % 16) * 16 + x % 16] >= (x - 60) * 255 / 400)
                    dot(x, y);
        return b;
    }();
    return label;
}

struct Files {
    std::string dir, photoPgm, labelPbm;
};

const Files &TestFiles()
{
    static const Files files = [] {
        Files f;
        std::string templ = "/tmp/vornidex-bench-raster-XXXXXX";
        if (!mkdtemp(&templ[0]))
            return f;
        f.dir = templ;
        f.photoPgm = f.dir + "/photo.pgm";
        f.labelPbm = f.dir + "/label.pbm";
        if (FILE *out = std::fopen(f.photoPgm.c_str(), "wb")) {
            std::fprintf(out, "P5\n%d %d\n255\n", kPhotoWidth, kPhotoHeight);
            std::fwrite(Photo().data(), 1, Photo().size(), out);
            std::fclose(out);
        }
        if (FILE *out = std::fopen(f.labelPbm.c_str(), "wb")) {
            std::fprintf(out, "P4\n%d %d\n", kLabelWidth, kLabelHeight);
            std::fwrite(Label().data(), 1, Label().size(), out);
            std::fclose(out);
        }
        return f;
    }();
    // Registered after the files exist, so it runs before they are destroyed.
    static const bool cleanup = std::atexit([] {
                                    std::error_code ec;
                                    if (!TestFiles().dir.empty())
                                        std::filesystem::remove_all(TestFiles().dir, ec);
                                })
                                == 0;
    (void)cleanup;
    return files;
}

bool RunProcess(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ToolFound(const char *path)
{
    return std::string(path).find("NOTFOUND") == std::string::npos && access(path, X_OK) == 0;
}

void BM_RasterDither(benchmark::State &state)
{
    const std::vector<unsigned char> &gray = Photo();
    for (auto _ : state) {
        int size = 0, stride = 0;
        unsigned char *mono = ImgUtils_ConvertGrayImageToMonoFormatUseDithering(gray.data(), kPhotoWidth, kPhotoHeight,
                                                                                kPhotoWidth, &size, &stride);
        benchmark::DoNotOptimize(mono);
        std::free(mono);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(gray.size()));
}
BENCHMARK(BM_RasterDither)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RasterThreshold(benchmark::State &state)
{
    const std::vector<unsigned char> &gray = Photo();
    for (auto _ : state) {
        int size = 0, stride = 0;
        unsigned char *mono = ImgUtils_ConvertGrayImageToMonoFormatUseThresholding(
            gray.data(), kPhotoWidth, kPhotoHeight, kPhotoWidth, &size, &stride);
        benchmark::DoNotOptimize(mono);
        std::free(mono);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(gray.size()));
}
BENCHMARK(BM_RasterThreshold)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same picture from its file: read, decode (stb_image), gray, dither; what the peer process
// below does apart from writing its result.
void BM_RasterDitherFromFile(benchmark::State &state)
{
    const Files &files = TestFiles();
    for (auto _ : state) {
        int size = 0, stride = 0, width = 0, bits = 0;
        unsigned char *mono = ImgUtils_ConvertImageFileToMonoFormatWithoutScale(
            files.photoPgm.c_str(), ImgUtilsMonoMethod_Dithering, &size, &stride, &width, &bits);
        if (!mono) {
            state.SkipWithError("could not read the picture");
            break;
        }
        std::free(mono);
    }
}
BENCHMARK(BM_RasterDitherFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Peer: ImageMagick's ordered dither (its largest Bayer map, 8 x 8) as a whole process.
void BM_Peer_ImageMagickOrderedDither(benchmark::State &state)
{
    const Files &files = TestFiles();
    if (!ToolFound(VORNIDEX_BENCH_CONVERT)) {
        state.SkipWithError("ImageMagick convert not found");
        return;
    }
    const std::vector<std::string> args = {VORNIDEX_BENCH_CONVERT, files.photoPgm, "-ordered-dither", "o8x8",
                                           files.dir + "/dithered.pbm"};
    for (auto _ : state) {
        if (!RunProcess(args)) {
            state.SkipWithError("convert failed");
            break;
        }
    }
}
BENCHMARK(BM_Peer_ImageMagickOrderedDither)->Unit(benchmark::kMillisecond)->UseRealTime();

// ImageMagick reading and writing the same picture without dithering: its start-up and I/O,
// to tell them apart from the dithering itself.
void BM_Peer_ImageMagickNoDither(benchmark::State &state)
{
    const Files &files = TestFiles();
    if (!ToolFound(VORNIDEX_BENCH_CONVERT)) {
        state.SkipWithError("ImageMagick convert not found");
        return;
    }
    const std::vector<std::string> args = {VORNIDEX_BENCH_CONVERT, files.photoPgm, files.dir + "/copy.pgm"};
    for (auto _ : state) {
        if (!RunProcess(args)) {
            state.SkipWithError("convert failed");
            break;
        }
    }
}
BENCHMARK(BM_Peer_ImageMagickNoDither)->Unit(benchmark::kMillisecond)->UseRealTime();

// What starting any process costs on this machine, included in every peer figure.
void BM_Peer_ProcessStart(benchmark::State &state)
{
    const std::vector<std::string> args = {"/bin/true"};
    for (auto _ : state) {
        if (!RunProcess(args)) {
            state.SkipWithError("/bin/true failed");
            break;
        }
    }
}
BENCHMARK(BM_Peer_ProcessStart)->Unit(benchmark::kMillisecond)->UseRealTime();

// The EPL generator's way: a size probe, then the real call into a buffer of that size, so the
// label is coded twice.
void BM_RasterJbigEncodeLabel(benchmark::State &state)
{
    const std::vector<unsigned char> &label = Label();
    int coded = 0;
    for (auto _ : state) {
        int size = 0;
        ImgUtils_RasterDataCompressToJBIG85Data(kLabelWidth / 8, kLabelWidth, kLabelHeight, label.data(), nullptr, 0,
                                                &size);
        unsigned char *out = static_cast<unsigned char *>(std::malloc(std::size_t(size)));
        if (!out
            || !ImgUtils_RasterDataCompressToJBIG85Data(kLabelWidth / 8, kLabelWidth, kLabelHeight, label.data(), out,
                                                        size, &coded)) {
            std::free(out);
            state.SkipWithError("encoding failed");
            break;
        }
        std::free(out);
    }
    state.counters["bytes_out"] = coded;
}
BENCHMARK(BM_RasterJbigEncodeLabel)->Unit(benchmark::kMillisecond)->UseRealTime();

// One pass into a buffer known to be large enough, for comparison with the two-pass call.
void BM_RasterJbigEncodeLabelOnePass(benchmark::State &state)
{
    const std::vector<unsigned char> &label = Label();
    std::vector<unsigned char> out(label.size() * 2);
    int coded = 0;
    for (auto _ : state) {
        if (!ImgUtils_RasterDataCompressToJBIG85Data(kLabelWidth / 8, kLabelWidth, kLabelHeight, label.data(),
                                                     out.data(), int(out.size()), &coded)) {
            state.SkipWithError("encoding failed");
            break;
        }
    }
}
BENCHMARK(BM_RasterJbigEncodeLabelOnePass)->Unit(benchmark::kMillisecond)->UseRealTime();

// Peer: pbmtojbg85 on the same bitmap with the same coding options (no typical prediction,
// 128-line stripes, AT shift up to 127), and with its own defaults; single pass, whole process.
void BM_Peer_Pbmtojbg85(benchmark::State &state)
{
    const Files &files = TestFiles();
    if (!ToolFound(VORNIDEX_BENCH_PBMTOJBG85)) {
        state.SkipWithError("pbmtojbg85 not found");
        return;
    }
    std::vector<std::string> args = {VORNIDEX_BENCH_PBMTOJBG85};
    if (state.range(0) == 0) {
        for (const char *a : {"-p", "0", "-s", "128", "-m", "127"})
            args.push_back(a);
    }
    args.push_back(files.labelPbm);
    args.push_back(files.dir + "/label.jbg");
    for (auto _ : state) {
        if (!RunProcess(args)) {
            state.SkipWithError("pbmtojbg85 failed");
            break;
        }
    }
    state.SetLabel(state.range(0) == 0 ? "same options" : "tool defaults");
}
BENCHMARK(BM_Peer_Pbmtojbg85)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
