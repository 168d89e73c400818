/*
 * Draws the dice, tool and texture sheets, the tool buttons and the window icon in memory and
 * probes their pixels at fixed coordinates, without reference images. The tests share no state:
 * each makes its own pictures, and the sheet tests check the size before sampling cells, masks and
 * tiles. Moving a cell in a sheet therefore means changing the numbers here too. When
 * KV_TABLE_RENDERS names a folder, two of the tests also save their drawings as PNG files.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <QPainter>
#include <QString>

#include <vector>

#include "table/sprite_sheets.h"
#include "table/table_textures.h"
#include "test_colors.h"

namespace kv {
namespace {

using test::kWhite;

// Cells are 32 pixels square. Rows 0 to 4 hold styles 1 to 5, with faces 1 to 6 in columns 0 to 5
// and the style's mask in column 6, at x = 192; style 3, face 2 thus starts at (32, 64).
TEST(SpriteSheets, DiceSheetCellsMasksAndStencils) {
    const Picture sheet = MakeDiceSheet();
    // Fatal checks, since the loops below read as far as x = 192 + 31 = 223.
    ASSERT_EQ(sheet.Width(), 224);
    ASSERT_EQ(sheet.Height(), 320);
    for (int style = 1; style <= 5; ++style) {
        const int top = (style - 1) * kDiceCell;
        for (int face = 1; face <= 6; ++face) {
            const int left = (face - 1) * kDiceCell;
            for (int y = 0; y < kDiceCell; ++y) {
                for (int x = 0; x < kDiceCell; ++x) {
                    // A face is black wherever its mask is white.
                    if (sheet.GetPixel(192 + x, top + y) == kWhite) {
                        ASSERT_EQ(sheet.GetPixel(left + x, top + y), 0u) << style << " " << face;
                    }
                }
            }
        }
    }
    // Style 4's mask has rounded corners, style 5's is a disc; styles 1 to 3 are full.
    EXPECT_EQ(sheet.GetPixel(192, 0), 0u);
    EXPECT_EQ(sheet.GetPixel(192, 96), kWhite);
    EXPECT_EQ(sheet.GetPixel(192 + 16, 96 + 16), 0u);
    EXPECT_EQ(sheet.GetPixel(192 + 1, 128 + 1), kWhite);
    // Every lit stencil pixel lies on a black pip of each face row that uses the stencil.
    struct Use {
        int stencilRow, faceRow;
    };
    // Face rows count from 0, so row 1 is style 2: styles 2 and 3 share stencil row 6, style 4
    // uses row 7 and style 5 row 5.
    for (const Use u : {Use{6, 1}, Use{6, 2}, Use{7, 3}, Use{5, 4}}) {
        int lit = 0;
        for (int y = 0; y < kDiceCell; ++y) {
            for (int x = 0; x < 6 * kDiceCell; ++x) {
                if (sheet.GetPixel(x, u.stencilRow * kDiceCell + y) == 0u) continue;
                ++lit;
                ASSERT_EQ(sheet.GetPixel(x, u.faceRow * kDiceCell + y), 0u)
                    << u.stencilRow << " " << x;
            }
        }
        // An empty stencil row would pass the loop above, hence the count: 1 + 2 + ... + 6 = 21
        // pips, so over 420 lit pixels is more than 20 a pip on average.
        EXPECT_GT(lit, 21 * 20);  // 21 pips on a row of faces
    }
}

TEST(SpriteSheets, ToolSheetCells) {
    const Picture tools = MakeToolSheet();
    ASSERT_EQ(tools.Width(), 528);
    ASSERT_EQ(tools.Height(), 458);
    for (int y = 0; y < 114; y += 7) {
        for (int x = 0; x < 114; x += 7) ASSERT_EQ(tools.GetPixel(x, y), kWhite);
    }
    EXPECT_EQ(tools.GetPixel(114, 114), 0u);
    for (int top : {378, 403, 428}) {
        EXPECT_NE(tools.GetPixel(403, top), 0u);  // each badge fills its cell
        EXPECT_NE(tools.GetPixel(403 + 50, top + 25), 0u);
    }
    EXPECT_NE(tools.GetPixel(302 + 50, 424 + 15), 0u);  // the keys' face
    // Sliders: black outside their shape, the mask white there and black inside.
    EXPECT_EQ(tools.GetPixel(299, 173 + 19), 0u);
    EXPECT_EQ(tools.GetPixel(320, 173 + 19), kWhite);
    EXPECT_EQ(tools.GetPixel(323, 173 + 5), 0u);
    EXPECT_NE(tools.GetPixel(306 + 3, 173 + 5), 0u);
    // QImage::save creates no folders, so the named one must exist already.
    if (const char* folder = std::getenv("KV_TABLE_RENDERS")) {
        tools.Image().save(QStringLiteral("%1/tools.png").arg(folder));
        MakeDiceSheet().Image().save(QStringLiteral("%1/dice_sheet.png").arg(folder));
        MakeTextureSheet().Image().save(QStringLiteral("%1/textures.png").arg(folder));
    }
}

TEST(SpriteSheets, TexturesAreLightTilesOfTheirSize) {
    const Picture sheet = MakeTextureSheet();
    ASSERT_EQ(sheet.Width(), 56);
    ASSERT_EQ(sheet.Height(), 896);
    for (int y = 0; y < 56; ++y) {
        for (int x = 0; x < 56; ++x) ASSERT_EQ(sheet.GetPixel(x, y), kWhite);  // tile 0
    }
    // 896 / 56 = 16 tiles, so these are tiles 1 to 15.
    for (int y = 56; y < 896; ++y) {
        for (int x = 0; x < 56; ++x) ASSERT_GE(RedOf(sheet.GetPixel(x, y)), 150) << x << "," << y;
    }
}

}  // namespace
}  // namespace kv

#include "table/tool_icons.h"

namespace kv {
namespace {

TEST(ToolIcons, NineDistinctButtonsAndAWindowIcon) {
    std::vector<QImage> icons;
    // RotateCW serves as the last command; one added after it is not tested until this bound
    // moves.
    for (int i = 0; i <= static_cast<int>(TableToolCommand::RotateCW); ++i) {
        icons.push_back(MakeTableToolIcon(static_cast<TableToolCommand>(i), 32));
        EXPECT_EQ(icons.back().size(), QSize(32, 32));
        EXPECT_EQ(icons.back().pixelColor(0, 0), QColor(233, 230, 237));  // the button face
    }
    // Starting b after a compares each pair once, by image content.
    for (std::size_t a = 0; a < icons.size(); ++a) {
        for (std::size_t b = a + 1; b < icons.size(); ++b)
            EXPECT_NE(icons[a], icons[b]) << a << " " << b;
    }
    const QImage window = MakeWindowIconImage(64);
    EXPECT_EQ(window.pixelColor(0, 63).alpha(), 0);
    EXPECT_GT(window.pixelColor(36, 36).alpha(), 200);
    EXPECT_FALSE(MakeWindowIcon().isNull());
    if (const char* folder = std::getenv("KV_TABLE_RENDERS")) {
        // The 3 by 3 grid of 48-pixel icons ends at y = 144, where the 64-pixel window icon
        // begins.
        QImage sheet(3 * 48, 3 * 48 + 64, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        for (int i = 0; i < 9; ++i) {
            p.drawImage((i % 3) * 48, (i / 3) * 48,
                        MakeTableToolIcon(static_cast<TableToolCommand>(i), 48));
        }
        p.drawImage(0, 144, window);
        p.end();
        sheet.save(QStringLiteral("%1/icons.png").arg(folder));
    }
}

}  // namespace
}  // namespace kv
