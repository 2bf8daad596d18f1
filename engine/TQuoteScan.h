#pragma once
// The reader's inner loop: the next double quote of a field, and whether a character that may
// not stand inside a field (CR, LF, backspace) comes before it. Sixteen characters are compared
// at a time with SSE2, which every x86-64 processor has; elsewhere the portable loop runs. Both
// give the same answer for every input.

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct TQuoteScan {
    std::size_t Quote;   // the position of the first double quote, or stop when there is none
    bool BreakCharacter; // a CR, LF or backspace stands between the start and Quote
};

// Scans text[pos, stop); a pos at or past stop is answered unchanged.
inline TQuoteScan ScanToQuotePortable(const char* text, std::size_t pos, std::size_t stop)
{
    bool breaks = false;
    for (; pos < stop; ++pos) {
        const char c = text[pos];
        if (c == '"')
            break;
        breaks |= c == '\r' || c == '\n' || c == '\b';
    }
    return {pos, breaks};
}

#if defined(__SSE2__)
inline TQuoteScan ScanToQuoteSse2(const char* text, std::size_t pos, std::size_t stop)
{
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i backspace = _mm_set1_epi8('\b');
    bool breaks = false;
    // Only whole blocks inside [pos, stop) are loaded; the rest goes through the portable loop.
    while (pos + 16 <= stop) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + pos));
        const unsigned quotes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, quote)));
        const __m128i breakBytes = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)),
                                                _mm_cmpeq_epi8(block, backspace));
        const unsigned breakMask = unsigned(_mm_movemask_epi8(breakBytes));
        if (quotes != 0) {
            const unsigned at = unsigned(__builtin_ctz(quotes));
            const unsigned before = (1u << at) - 1u;
            return {pos + at, breaks || (breakMask & before) != 0};
        }
        breaks |= breakMask != 0;
        pos += 16;
    }
    const TQuoteScan tail = ScanToQuotePortable(text, pos, stop);
    return {tail.Quote, breaks || tail.BreakCharacter};
}
#endif

inline TQuoteScan ScanToQuote(const char* text, std::size_t pos, std::size_t stop)
{
#if defined(__SSE2__)
    return ScanToQuoteSse2(text, pos, stop);
#else
    return ScanToQuotePortable(text, pos, stop);
#endif
}
