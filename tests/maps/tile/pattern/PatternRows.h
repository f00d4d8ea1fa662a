#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "maps/tile/pattern/BondPattern.h"

// One row as expected: offset, height and widths.
struct ExpectedRow {
  float offset;
  float height;
  std::vector<float> widths;
};

// pattern holds exactly rows, with heights beside them and the totals summed from them.
inline void expectRows(const tilemap::BondPattern& pattern, const std::vector<ExpectedRow>& rows) {
  ASSERT_EQ(pattern.rows.size(), rows.size());
  ASSERT_EQ(pattern.heights.size(), rows.size());
  float total = 0.0f;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    EXPECT_EQ(pattern.rows[i].offset, rows[i].offset);
    EXPECT_EQ(pattern.heights[i], rows[i].height);
    EXPECT_EQ(pattern.rows[i].widths, rows[i].widths);
    float width = 0.0f;
    for (const float w : rows[i].widths) width += w;
    EXPECT_EQ(pattern.rows[i].rowWidth, width);
    total += rows[i].height;
  }
  EXPECT_EQ(pattern.totalHeight, total);
}
