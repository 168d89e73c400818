// Printing: the list of printers, the current printer, and the one printer object
// that every printout draws on.
#pragma once

#include <string>
#include <vector>

#include "ports/print_device.h"

namespace kv {

class PrintingPort {
public:
    virtual ~PrintingPort() = default;

    // Device names of the printers, in the platform's order.
    virtual std::vector<std::string> Printers() const { return {}; }
    virtual std::string CurrentPrinter() const { return {}; }
    // Makes the named printer current for the next document; an unknown name is ignored.
    virtual void SetCurrentPrinter(const std::string& /*name*/) {}
    // Where the current printer's printouts go when it writes them to files instead of
    // paper: a line that names their folder ("PDF files in <folder>"). Empty for a
    // printer.
    virtual std::string FileDestination() const { return {}; }
    // The printer object. It lives as long as the port and keeps its settings and any
    // open document between printouts.
    virtual PrintDevice& Printer() { return null_; }

private:
    NullPrintDevice null_;
};

}  // namespace kv
