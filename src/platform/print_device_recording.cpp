/*
 * Measures text for the recording printer with Qt's font metrics, on a one-pixel image that only
 * lends its resolution.
 */
#include "print_device_recording.h"

#include "print_device_qt.h"

namespace kv {

namespace {
constexpr int kDotsPerInch = 1200;
constexpr double kInchesPerMeter = 1.0 / 0.0254;
}  // namespace

MeasuredRecordingPrintDevice::MeasuredRecordingPrintDevice(PageGeometry geometry)
    : RecordingPrintDevice(geometry), surface_(1, 1, QImage::Format_RGB32) {
    // QImage takes whole dots per metre: 1200 / 0.0254 is 47244.09, rounded to 47244.
    const int dotsPerMeter = static_cast<int>(kDotsPerInch * kInchesPerMeter + 0.5);
    surface_.setDotsPerMeterX(dotsPerMeter);
    surface_.setDotsPerMeterY(dotsPerMeter);
}

TextExtent MeasuredRecordingPrintDevice::Measure(const PrintFont& font,
                                                 std::string_view line) const {
    return MeasureInTwips(font, line, surface_);
}

}  // namespace kv
