#pragma once

#include "core/codes.hpp"

#include <cstddef>
#include <map>
#include <vector>

namespace qdl {

/// One list of numbers for each mode, indexed from 1 (by level, or by power-up). A list is made on first use.
class ModeLists {
public:
    /// A new list holds `length` times `initial`.
    ModeLists(std::size_t length, int initial) : length_(length), initial_(initial) {}

    /// An entry that does not exist reads as the initial value.
    int get(ModeCode mode, int index) const;
    void set(ModeCode mode, int index, int value);
    /// Keeps a record: stores `value` only if it is above the entry.
    void raise(ModeCode mode, int index, int value);

    /// The mode's whole list, made now if it is missing. Entry 1 is element 0.
    std::vector<int>& list(ModeCode mode);
    const std::map<ModeCode, std::vector<int>>& lists() const { return lists_; }

private:
    std::size_t length_;
    int initial_;
    std::map<ModeCode, std::vector<int>> lists_;
};

} // namespace qdl
