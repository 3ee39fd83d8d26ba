#pragma once
// The companion's JSON: one object a line for each element printed.
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "cli/companion.h"
#include "core/utf8_out.h"

// The bytes of the object being written, through a pointer into room made first: a member is a
// few small writes, and a std::string would check its room and move its end for each.
class JsonBytes {
public:
    // At least n bytes free at the returned end of the bytes; Took keeps those written there.
    char* Room(size_t n)
    {
        if (size_t(cap_ - end_) < n) Grow(n);
        return end_;
    }
    void Took(char* end) { end_ = end; }
    void Add(char c) { *Room(1) = c, ++end_; }
    void Add(const char* s, size_t n)
    {
        std::memcpy(Room(n), s, n);
        end_ += n;
    }
    template <size_t N> void Add(const char (&literal)[N]) { Add(literal, N - 1); }
    const char* data() const { return data_.get(); }
    char* data() { return data_.get(); }
    size_t size() const { return size_t(end_ - data_.get()); }
    bool empty() const { return end_ == data_.get(); }
    void clear() { end_ = data_.get(); }

private:
    void Grow(size_t n);
    std::unique_ptr<char[]> data_;
    char *end_ = nullptr, *cap_ = nullptr;
};

// The JSON bytes of texts that many days share in one memory (a day's saints are its menology
// row, the same memory for that date in every year), found by where the text lies: the copy kept
// beside them holds that memory, so that no other text comes to lie there while they are kept.
class SharedTexts {
public:
    // The bytes of s, without the quotes, where they are kept.
    const std::string* Find(const QString& s) const;
    // Keeps the bytes of s where s lies in memory of its own; a text of raw data is not kept.
    void Keep(const QString& s, const char* bytes, size_t n);

private:
    struct Entry {
        QString text;
        std::string bytes;
    };
    std::unordered_map<const QChar*, Entry> entries_;
};

// Dates are written "2002-01-15": four digits of the astronomical year (1 BC is 0000); a
// sun-table time as a clock time of day, "8:28:44", or "polar day" / "polar night".
// One writer serves one run: the days of a range share what it has written of their year and
// month.
class JsonWriter {
public:
    // Each appends one JSON object and a line feed.
    void Append(std::string& out, const MonthView& v);
    void Append(std::string& out, const DayView& v);
    void Append(std::string& out, const YearView& v);
    void Append(std::string& out, const SunView& v);
    void Append(std::string& out, const SearchView& v);

private:
    // The object being written.
    JsonBytes bytes_;
    // The members a day takes from its year (its Eastern texts, its Pascha and its Eastern
    // year), and the year they were written for.
    struct YearMembers {
        QString year, orthodox, catholic;
        std::array<QString, 2> eastern;
        JsonBytes json;
    } year_;
    // The saints of the days written.
    SharedTexts saints_;
    // The object of the month a day was last written with.
    std::shared_ptr<const MonthView> grid_;
    JsonBytes gridJson_;
};
