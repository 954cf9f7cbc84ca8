// SPDX-License-Identifier: GPL-3.0-or-later
// Packs PNG pictures into one Windows icon file (.ico), each picture stored as PNG, which
// Windows reads since Vista:  make-icon OUT.ico IN.png...
// The sizes come from each PNG's header; a picture wider or higher than 256 is refused, as the
// icon format cannot say its size.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<unsigned char>;

std::uint32_t bigEndian32(const Bytes& bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
           std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
}

void littleEndian(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make-icon OUT.ico IN.png...\n");
        return 2;
    }
    const int count = argc - 2;
    std::vector<Bytes> pictures;
    Bytes header;
    littleEndian(header, 0, 2); // reserved
    littleEndian(header, 1, 2); // an icon, not a cursor
    littleEndian(header, std::uint32_t(count), 2);
    std::uint32_t offset = 6 + 16 * std::uint32_t(count);
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        Bytes png{std::istreambuf_iterator<char>(in), {}};
        static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        if (png.size() < 24 ||
            !std::equal(std::begin(signature), std::end(signature), png.begin())) {
            std::fprintf(stderr, "make-icon: %s is no PNG picture\n", argv[i]);
            return 1;
        }
        const std::uint32_t width = bigEndian32(png, 16), height = bigEndian32(png, 20);
        if (width == 0 || height == 0 || width > 256 || height > 256) {
            std::fprintf(stderr, "make-icon: %s is %ux%u; an icon holds 1 to 256 pixels a side\n",
                         argv[i], unsigned(width), unsigned(height));
            return 1;
        }
        header.push_back(static_cast<unsigned char>(width % 256)); // 0 stands for 256
        header.push_back(static_cast<unsigned char>(height % 256));
        header.push_back(0);         // no palette
        header.push_back(0);         // reserved
        littleEndian(header, 1, 2);  // colour planes
        littleEndian(header, 32, 2); // bits per pixel
        littleEndian(header, std::uint32_t(png.size()), 4);
        littleEndian(header, offset, 4);
        offset += std::uint32_t(png.size());
        pictures.push_back(std::move(png));
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
    for (const Bytes& png : pictures)
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
