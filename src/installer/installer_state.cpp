/*
 * Holds the state that the installer's windows share and the helpers that write its error text and
 * read amounts. Everything goes through the one object Installer() returns, so a change made in
 * one window is seen by the next.
 */
#include "installer_state.h"

#include <QRegularExpression>
#include <cmath>

namespace kvi {

InstallerState& Installer() {
    // Made on the first call and kept until the program ends.
    static InstallerState state;
    return state;
}

// Assigns into the same object, so references taken earlier stay valid and see the start values.
void ResetInstaller() { Installer() = InstallerState{}; }

QString ErrorText(const QString& description, int number, const QString& label) {
    return description + QStringLiteral(", Error #") + QString::number(number) + QChar('\r') +
           QStringLiteral(" occurred, at: ") + label;
}

void AppendLastError(const QString& description, int number, const QString& label) {
    Installer().LastErrorText += description + QStringLiteral(", Error #") +
                                 QString::number(number) + QStringLiteral(" occurred, at: ") +
                                 label + QChar('\r');
}

std::int64_t CurrencyConversion(const QString& text) {
    const QString t = text.trimmed();
    static const QRegularExpression start(QStringLiteral("^[-+]?(\\d|\\.\\d)"));
    // A text such as "abc" ends here with 0 and leaves LastErrorText alone.
    if (!start.match(t).hasMatch()) return 0;
    static const QRegularExpression whole(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    // "12abc", "1,000" and "1e5" start like numbers but fail here, which replaces LastErrorText.
    bool ok = whole.match(t).hasMatch();
    const double value = ok ? t.toDouble(&ok) : 0.0;
    // The largest amount a 64-bit count of ten-thousandths holds.
    if (!ok || !std::isfinite(value) || std::fabs(value) > 922337203685477.0) {
        Installer().LastErrorText = ErrorText(QStringLiteral("Type mismatch"), 13,
                                              QStringLiteral("Currency conversion function"));
        return 0;
    }
    // Rounding removes the binary error of the product: "12.34" gives 123400.
    return static_cast<std::int64_t>(std::nearbyint(value * 10000.0));
}

}  // namespace kvi
