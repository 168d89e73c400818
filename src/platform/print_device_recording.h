// The recording printer object with real font metrics: it keeps every operation for
// tests to read and measures text as a 1200-dots-per-inch printer would.
#pragma once

#include <QImage>

#include "ports/recording_print_device.h"

namespace kv {

class MeasuredRecordingPrintDevice : public RecordingPrintDevice {
public:
    explicit MeasuredRecordingPrintDevice(PageGeometry geometry = {});

protected:
    TextExtent Measure(const PrintFont& font, std::string_view line) const override;

private:
    QImage surface_;  // only its resolution is used
};

}  // namespace kv
