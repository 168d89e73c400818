/*
 * Turns a GDI-style font description into a QFont with a whole pixel size. The face name is mapped
 * first, because a positive height is a cell height and must be divided by the ratio of the face
 * handed to Qt. That ratio is measured once for a family with its bold and italic state, then kept
 * in a cache behind a mutex.
 */
#include "gdi_font.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace kv {

namespace {

constexpr int kDefaultCharHeight = 16;
constexpr int kProbeSize = 1000;

// Cell height (ascent + descent) per pixel of character height, for one face.
double CellRatio(const QFont& probeBase) {
    static std::mutex mutex;
    static QHash<QString, double> cache;
    const std::lock_guard<std::mutex> lock(mutex);
    // Weights that agree on bold() share one entry.
    const QString key = probeBase.family() + (probeBase.bold() ? QStringLiteral("|b") : QString()) +
                        (probeBase.italic() ? QStringLiteral("|i") : QString());
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) {
        return *it;
    }
    QFont probe(probeBase);
    probe.setPixelSize(kProbeSize);
    const QFontMetricsF metrics(probe);
    double ratio = (metrics.ascent() + metrics.descent()) / kProbeSize;
    // A ratio outside 0.5 to 3 is not believed; 1.0 then takes the cell height as the character
    // height.
    if (!std::isfinite(ratio) || ratio < 0.5 || ratio > 3.0) {
        ratio = 1.0;
    }
    cache.insert(key, ratio);
    return ratio;
}

}  // namespace

GdiFont CreateFontA(int height, int escapement, int weight, bool italic, bool underline,
                    bool strikeOut, const QString& faceName) {
    GdiFont font;
    font.height = height;
    font.escapement = escapement;
    font.weight = weight;
    font.italic = italic;
    font.underline = underline;
    font.strikeOut = strikeOut;
    font.faceName = faceName;
    return font;
}

QString MapFaceName(const QString& faceName) {
    const QString name = faceName.trimmed();
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 || name.isEmpty()) {
        return QStringLiteral("Liberation Sans");
    }
    if (name.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Liberation Mono");
    }
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("MS Serif"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Liberation Serif");
    }
    return name;
}

int CharHeightFromPoints(double points) {
    if (!std::isfinite(points) || points <= 0) {
        return 1;
    }
    // 10 points give 13.33 and so 13 pixels; the cap keeps the cast within int.
    const double px = std::round(std::min(points, 10000.0) * 4.0 / 3.0);
    return std::max(1, static_cast<int>(px));
}

QFont QFontFromGdiFont(const GdiFont& gdi, bool antialias) {
    QFont font(MapFaceName(gdi.faceName));
    const int weight = gdi.weight <= 0 ? FW_NORMAL : std::clamp(gdi.weight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(gdi.italic);
    font.setUnderline(gdi.underline);
    font.setStrikeOut(gdi.strikeOut);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);

    int charHeight = kDefaultCharHeight;
    if (gdi.height < 0) {
        // The smallest int has no positive counterpart, so negating it would overflow.
        charHeight = gdi.height == std::numeric_limits<int>::min() ? 100000 : -gdi.height;
    } else if (gdi.height > 0) {
        // A cell height of 23 at a ratio of 1.15 gives 20 pixels.
        charHeight = static_cast<int>(std::nearbyint(gdi.height / CellRatio(font)));
    }
    // Qt needs a size above zero, and a cell height of 1 at a ratio of 3 rounds to 0.
    font.setPixelSize(std::clamp(charHeight, 1, 100000));
    return font;
}

}  // namespace kv
