#include "platform/resources/ImageHeader.h"

#include "platform/resources/FileUtils.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace gn {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the IHDR chunk's length and type, then its width and height.
constexpr std::size_t kPngTypeOffset = 12;
constexpr std::size_t kPngWidthOffset = 16;
constexpr std::size_t kPngHeaderBytes = 24;
// PNG forbids dimensions above 2^31 - 1.
constexpr std::uint32_t kPngMaxDimension = 0x7fffffffu;

constexpr unsigned char kJpegMarkerPrefix = 0xff;
// Enough for a JPEG's start of frame behind the usual metadata and tables.
constexpr std::size_t kHeadBytes = 64 * 1024;
constexpr unsigned char kJpegStartOfImage = 0xd8;

std::uint32_t readBigEndian32(std::string_view bytes, std::size_t at) {
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::uint32_t readBigEndian16(std::string_view bytes, std::size_t at) {
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(0) << 8 | byte(1);
}

std::optional<Size> pngSize(std::string_view bytes) {
    if (bytes.size() < kPngHeaderBytes) return std::nullopt;
    if (std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) != 0) return std::nullopt;
    if (bytes.substr(kPngTypeOffset, 4) != "IHDR") return std::nullopt;
    const std::uint32_t width = readBigEndian32(bytes, kPngWidthOffset);
    const std::uint32_t height = readBigEndian32(bytes, kPngWidthOffset + 4);
    if (width == 0 || height == 0 || width > kPngMaxDimension || height > kPngMaxDimension)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

// Start-of-frame markers carry the size: C0..CF except DHT (C4), JPG (C8) and DAC (CC).
bool isStartOfFrame(unsigned char marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers without a length field: TEM, the restart markers and start/end of image.
bool isStandalone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd9);
}

std::optional<Size> jpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != kJpegMarkerPrefix ||
        static_cast<unsigned char>(bytes[1]) != kJpegStartOfImage) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != kJpegMarkerPrefix) return std::nullopt;
        unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == kJpegMarkerPrefix) {  // fill byte before a marker
            ++at;
            continue;
        }
        at += 2;
        if (isStandalone(marker)) continue;
        if (at + 2 > bytes.size()) return std::nullopt;
        const std::uint32_t length = readBigEndian16(bytes, at);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // length, precision, height, width
            if (at + 7 > bytes.size()) return std::nullopt;
            const std::uint32_t height = readBigEndian16(bytes, at + 3);
            const std::uint32_t width = readBigEndian16(bytes, at + 5);
            if (width == 0 || height == 0) return std::nullopt;
            return Size{static_cast<float>(width), static_cast<float>(height)};
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> imageSizeFromBytes(std::string_view bytes) {
    if (auto size = pngSize(bytes)) return size;
    return jpegSize(bytes);
}

DecodedImage decodeImageFile(const std::string& fullPath) {
    // A sheet of real art is megabytes, and its size is in its first bytes (a JPEG's a little
    // further on): only when the head does not tell is the whole file read.
    std::string bytes = FileUtils::readFile(fullPath, kHeadBytes);
    if (bytes.empty()) return {ImageStatus::Unreadable, {}};
    if (auto size = imageSizeFromBytes(bytes)) return {ImageStatus::Ok, *size};
    if (bytes.size() == kHeadBytes) {
        bytes = FileUtils::readFile(fullPath);
        if (auto size = imageSizeFromBytes(bytes)) return {ImageStatus::Ok, *size};
    }
    return {ImageStatus::Undecodable, {}};
}

}  // namespace gn
