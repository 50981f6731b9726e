#pragma once

#include <QRectF>
#include <QSizeF>

#include <utility>
#include <vector>

// Where a printed picture or a printed table lands on the page; plain sizes in, rectangles and ranges out.
namespace PageLayout {

// The picture scaled with its proportions kept into the page's top-left corner: a picture wider than high
// fills the page width, one higher than wide the page height, and neither ever runs off the page (a
// nearly square picture on a narrow page fills the width instead of the height).
QRectF PictureRect(QSizeF picture, QSizeF page);

// Consecutive items (column widths or row heights) grouped into pages of at most available each, as
// [first, last) index ranges in order. An item larger than a page gets a page of its own.
std::vector<std::pair<int, int>> SplitIntoPages(const std::vector<double> &extents, double available);

}  // namespace PageLayout
