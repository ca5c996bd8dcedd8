#include "modes/saving/formations.hpp"

#include "framework/util/random_tables.hpp"
#include "platform/base/random.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr Cell corner = Muster::corner;
constexpr int columns = 12;
constexpr int rows = 8;

/// A row beyond the top or bottom of the field comes in again from the other side.
int inField(int row) {
    return corner.y + modulo(row - corner.y, rows);
}

} // namespace

Muster::Muster(Random& random, std::optional<Formation> formation, bool isLoose)
    : random_(random), formation_(formation), isLoose_(isLoose), columnOrder_(randomTable(random, columns, columns)),
      rowOrder_(randomTable(random, rows, rows)), anchor_{anyColumn(), anyRow()} {}

Cell Muster::cellOf(int unit) const {
    if (!formation_)
        return {anyColumn(), anyRow() + 1};

    const int file = unit / rows;  // Which column or slant it belongs to,
    const int place = unit % rows; // and where in that it stands.
    const int rank = unit / columns;
    switch (*formation_) {
    case Formation::col:
        return {isLoose_ ? anyColumn() : anchor_.x + columnOrder_[std::min(file, columns - 1)],
                inField(anchor_.y + place)};
    case Formation::row:
        return {anchor_.x + unit % columns, isLoose_ ? anyRow() : corner.y + rowOrder_[std::min(rank, rows - 1)]};
    case Formation::iclt: return {anchor_.x + place + file, inField(anchor_.y + place)};
    case Formation::iclb: {
        // A slant that leaves at the top comes in again one row short of the bottom.
        const int row = anchor_.y - place;
        return {anchor_.x + place + file, row < corner.y ? inField(row - 1) : row};
    }
    case Formation::csqr: return {anchor_.x + file, corner.y + place};
    case Formation::rsqr: return {corner.x + unit % columns, inField(anchor_.y + rank)};
    case Formation::itsqr: return {corner.x + place + file, corner.y + place};
    case Formation::ibsqr: return {corner.x + place + file, corner.y + rows - 1 - place};
    }
    return corner;
}

int Muster::anyColumn() const {
    return corner.x + random_.upTo(columns);
}

int Muster::anyRow() const {
    return corner.y + random_.whole(0, rows - 1);
}

} // namespace qdl
