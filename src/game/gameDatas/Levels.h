#pragma once

#include <algorithm>
#include <iterator>

namespace zentavio {

/// A table's row for a level, counted from 1. The last row serves every level above it.
template <class Table>
const auto& rowForLevel(const Table& table, int level) {
    return table[std::min<std::size_t>(level, std::size(table)) - 1];
}

} // namespace zentavio
