#pragma once

#include <string>
#include <string_view>

namespace tapergcode {

// Turns the bytes of a text file into UTF-8. A byte-order mark selects UTF-8,
// UTF-16 little-endian or UTF-16 big-endian (the mark itself is dropped).
// Without one the bytes are read as UTF-8, and any byte that does not start a
// valid UTF-8 sequence is taken as a Latin-1 character, so files saved by
// older editors in an 8-bit code page keep their letters.
std::string DecodeTextFile(std::string_view bytes);

// Whether DecodeTextFile would give the bytes back unchanged: UTF-8 without
// a byte-order mark, so a large file need not be copied.
bool IsPlainUtf8(std::string_view bytes);

// Length of the valid UTF-8 sequence that starts at `at`, or 0 when the byte
// there starts none (a stray byte of an 8-bit code page).
std::size_t ValidUtf8Length(std::string_view bytes, std::size_t at);

// The code point whose valid UTF-8 sequence starts at `at`, with the
// sequence's length; a length of 0 when none starts there.
struct Utf8Character {
    char32_t CodePoint = 0;
    std::size_t Length = 0;
};
Utf8Character ReadUtf8Character(std::string_view bytes, std::size_t at);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// How a file that is edited and written back is encoded, by its byte-order
// mark: it is written back the same way.
enum class TextEncoding { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };
TextEncoding EncodingOf(std::string_view bytes);

// A file's text in UTF-8 for editing: the mark dropped and UTF-16 decoded;
// UTF-8 bytes are kept byte for byte, valid or not, so that lines nobody
// edits are written back as they were.
std::string TextForEditing(std::string_view bytes, TextEncoding encoding);

// Edited UTF-8 text in the file's own encoding, its mark first.
std::string EncodedAs(std::string_view utf8, TextEncoding encoding);

} // namespace tapergcode
