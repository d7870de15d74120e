#pragma once
#include "controller/ports.h"

#include <QString>

namespace tessaro {

/// Prints the controller's pages with QPrinter on the default printer, or into a PDF file.
class QtPrintPort : public PrintPort {
public:
    /// With a file name every page goes into that PDF instead of the default printer.
    explicit QtPrintPort(QString pdfFile = {});
    std::string print(const PrintPage& page) override;

private:
    QString m_pdfFile;
};

} // namespace tessaro
