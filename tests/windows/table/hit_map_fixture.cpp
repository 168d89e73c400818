/*
 * Paints the hit-test map for one view of the table and reads it back as spot codes, pixel counts
 * or a recoloured image. DrawMap writes the view into the shared game state and the map into
 * `pictures`, so it must run before the readers. ExpectedCodes touches no picture: it works out
 * from the options and player names a set to hold against the keys of CodeCounts.
 */
#include "hit_map_fixture.h"

#include <QImage>

#include "table/spot_codes.h"

namespace kv::test {

void HitMapTest::DrawMap(int width, int angle) {
    const int side = width + width / 4;
    // At 0 or 180 degrees the table lies flat and needs less height; at other angles the picture
    // is square. Width 1248 gives 1560 by 780, or 1560 by 1560.
    const int height = angle % 180 == 0 ? width / 2 + width / 8 : side;
    pictures.hotspots.Resize(side, height, 0);
    GameState& g = gs();
    g.TableDrawWidth = width;
    SetTableAngle(angle);
    SetTableScaleProducts();
    SetSpriteSizes();
    CenterTable(TableWindowArea{double(side), double(height), 0, 0, 0}, 0);
    SetTableScaleProducts();
    DrawTableHotspots(pictures);
}

std::int64_t HitMapTest::CodeAt(double lx, double ly) const {
    return SpotAt(pictures, LayoutX(lx, ly), LayoutY(lx, ly));
}

std::map<std::int64_t, long long> HitMapTest::CodeCounts(long long& illegal) const {
    std::map<std::int64_t, long long> counts;
    illegal = 0;
    const QImage& image = pictures.hotspots.Image();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Counted by runs of one colour: a map lookup per pixel costs most of a big map's test.
        int x = 0;
        while (x < image.width()) {
            const QRgb colour = row[x];
            int end = x + 1;
            while (end < image.width() && row[end] == colour) ++end;
            counts[SpotFromColour(ColorRefFromRgb(colour))] += end - x;
            x = end;
        }
    }
    // Checked once per code after the scan. A code that fails still stays in the returned map.
    for (const auto& [code, n] : counts) {
        if (!IsPaintedSpotCode(code)) illegal += n;
    }
    return counts;
}

std::set<std::int64_t> HitMapTest::ExpectedCodes() {
    const GameState& g = gs();
    std::set<std::int64_t> codes = {0, 43, 44, 45, 46, 48, 49, 62, 990, 991, 992, 996, 998, 999};
    for (int bet = 1; bet <= 6; ++bet) codes.insert(bet);
    for (int bet = 13; bet <= 36; ++bet) codes.insert(bet);
    // With both options on, 50 and 51 take the place of 90; only layout 2 below brings 90 back in
    // that case.
    if (g.UseBig68 != 0) {
        codes.insert(50);
        codes.insert(51);
    } else if (g.UseMidwayBet != 0) {
        codes.insert(90);
    }
    switch (g.PropBetsLayout) {
        case 1:
            for (int bet = 52; bet <= 63; ++bet) {
                if (bet != 62) codes.insert(bet);
            }
            if (g.UseFireBet != 0) codes.insert(93);
            break;
        case 2:
            for (int bet = 64; bet <= 83; ++bet) codes.insert(bet);
            if (g.UseBig68 != 0 && g.UseMidwayBet != 0) codes.insert(90);
            break;
        case 3:
            for (int bet = 84; bet <= 89; ++bet) codes.insert(bet);
            break;
        case 4:
            codes.insert(91);
            codes.insert(92);
            break;
        default:
            break;
    }
    for (int seat = 1; seat <= 8; ++seat) {
        codes.insert(SeatSpot(seat));
        // An unnamed seat contributes just its own spot; a named one adds 13 part codes, 1 to 14
        // without 6.
        if (g.PlayerNames(seat).empty()) continue;
        for (int part = 1; part <= 14; ++part) {
            if (part != 6) codes.insert(SeatSpot(seat, part));
        }
    }
    return codes;
}

QImage HitMapTest::FalseColour() const {
    const QImage& image = pictures.hotspots.Image();
    QImage out(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const ColorRef c = ColorRefFromRgb(in[x]);
            if (c == 0xFFFFFFu) {
                o[x] = qRgb(255, 255, 255);
                continue;
            }
            const std::int64_t code = SpotFromColour(c);
            if (code == 0) {
                o[x] = qRgb(0, 0, 0);
            } else if (code == kSpotTableBorder) {
                o[x] = qRgb(90, 90, 90);
            } else {
                // The unsigned product wraps at 32 bits, and its three top bytes each become a
                // channel from 64 to 255, so none of these codes comes out black. Code 1 gives
                // 0x9E3779B1, whose bytes 158, 55 and 121 yield 222, 119 and 185.
                const auto h = static_cast<std::uint32_t>(code) * 2654435761u;
                o[x] = qRgb(64 + (h >> 24) % 192, 64 + (h >> 16) % 192, 64 + (h >> 8) % 192);
            }
        }
    }
    return out;
}

}  // namespace kv::test
