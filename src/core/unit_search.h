#pragma once
// The first of two UTF-16 units in a text, eight units at a time where the processor can: the
// line ends of every day's texts are looked for, by the window and by the export alike.
#include <QtGlobal>
#include <bit>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Where the first a or b stands in d[from..n), or n.
inline qsizetype FindEitherUnit(const char16_t* d, qsizetype from, qsizetype n, char16_t a, char16_t b)
{
    qsizetype to = from;
#ifdef __SSE2__
    const __m128i va = _mm_set1_epi16(short(a)), vb = _mm_set1_epi16(short(b));
    for (; to + 8 <= n; to += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + to));
        if (const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, va), _mm_cmpeq_epi16(v, vb))))
            return to + std::countr_zero(unsigned(m)) / 2;
    }
#endif
    while (to < n && d[to] != a && d[to] != b) ++to;
    return to;
}
