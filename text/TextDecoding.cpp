#include "text/TextDecoding.h"

#include <cstdint>

namespace tapergcode {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

std::uint8_t Byte(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint8_t>(bytes[at]);
}

} // namespace

std::size_t ValidUtf8Length(std::string_view bytes, std::size_t at)
{
    const std::uint8_t lead = Byte(bytes, at);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) {
        return 0;
    }
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = Byte(bytes, at + i);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

bool IsPlainUtf8(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return false;
    }
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = ValidUtf8Length(bytes, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

namespace {

std::string DecodeUtf8WithLatin1Fallback(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = ValidUtf8Length(bytes, at);
        if (length > 0) {
            out.append(bytes.substr(at, length));
            at += length;
        } else {
            AppendUtf8(out, Byte(bytes, at));
            ++at;
        }
    }
    return out;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian)
{
    const auto unitAt = [&](std::size_t at) -> char32_t {
        const char32_t first = Byte(bytes, at);
        const char32_t second = Byte(bytes, at + 1);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::string out;
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(2 * i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const char32_t low = unitAt(2 * (i + 1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        const bool loneSurrogate = unit >= 0xD800 && unit <= 0xDFFF;
        AppendUtf8(out, loneSurrogate ? ReplacementCharacter : unit);
    }
    if (bytes.size() % 2 != 0) {
        AppendUtf8(out, ReplacementCharacter);
    }
    return out;
}

} // namespace

Utf8Character ReadUtf8Character(std::string_view bytes, std::size_t at)
{
    const std::size_t length = ValidUtf8Length(bytes, at);
    if (length == 0) {
        return {};
    }
    const char32_t lead = Byte(bytes, at);
    char32_t codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        codePoint = (codePoint << 6) | (char32_t{Byte(bytes, at + i)} & 0x3Fu);
    }
    return {codePoint, length};
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string DecodeTextFile(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return DecodeUtf8WithLatin1Fallback(bytes.substr(3));
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return DecodeUtf16(bytes.substr(2), false);
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return DecodeUtf16(bytes.substr(2), true);
    }
    return DecodeUtf8WithLatin1Fallback(bytes);
}

TextEncoding EncodingOf(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return TextEncoding::Utf8WithMark;
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return TextEncoding::Utf16LittleEndian;
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return TextEncoding::Utf16BigEndian;
    }
    return TextEncoding::Utf8;
}

std::string TextForEditing(std::string_view bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return std::string(bytes);
    case TextEncoding::Utf8WithMark:
        return std::string(bytes.substr(3));
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return DecodeUtf16(bytes.substr(2), encoding == TextEncoding::Utf16BigEndian);
    }
    return std::string(bytes);
}

std::string EncodedAs(std::string_view utf8, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8) {
        return std::string(utf8);
    }
    if (encoding == TextEncoding::Utf8WithMark) {
        return "\xEF\xBB\xBF" + std::string(utf8);
    }
    const bool bigEndian = encoding == TextEncoding::Utf16BigEndian;
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    const auto unit = [&](char32_t value) {
        const auto high = static_cast<char>(value >> 8);
        const auto low = static_cast<char>(value & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character character = ReadUtf8Character(utf8, at);
        const char32_t codePoint = character.Length == 0 ? ReplacementCharacter : character.CodePoint;
        at += character.Length == 0 ? 1 : character.Length;
        if (codePoint >= 0x10000) {
            unit(0xD800 + ((codePoint - 0x10000) >> 10));
            unit(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        } else {
            unit(codePoint);
        }
    }
    return out;
}

} // namespace tapergcode
