#pragma once

#include <initializer_list>
#include <vector>

namespace qdl {

/// A list whose entries are known by their numbers from 1, as pick lists draw them and sheets show them.
template <class Entry>
class Numbered {
public:
    Numbered(std::initializer_list<Entry> entries) : entries_(entries) {}

    Entry& operator[](int number) { return entries_.at(number - 1); }
    const Entry& operator[](int number) const { return entries_.at(number - 1); }

private:
    std::vector<Entry> entries_;
};

} // namespace qdl
