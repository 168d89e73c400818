// picLoggedBets: the editor's script area. Every frame is composed in a hidden buffer
// (picLoggedBetsBuild) and copied onto the area in one block; the caret blinks by copying
// one of two saved pixel columns.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "autobet/editor/script_frame.h"
#include "picture.h"

namespace kv {

class frmAutoBet;

class ScriptArea : public QWidget {
public:
    ScriptArea(frmAutoBet& editor, QWidget* parent);

    // The back buffer with the script font.
    Picture& Buffer() { return build_; }
    const ScriptMetrics& Metrics() const { return metrics_; }
    // Sets the script font on the buffer and measures it.
    void SetScriptFont(std::int32_t points, bool bold, bool italic);

    // Composes the visible rows and shows them (DisplayAllLoggedLines).
    void Compose();
    // One tick of the caret blink.
    void Blink();
    // The image the area shows (what the user sees, scroll bars aside).
    const QImage& Shown() const { return shown_; }
    const CaretColumns& Caret() const { return caret_; }
    bool HasFocus() const;

    // The blink state: "0" and "1" alternate while the area has the focus, "3" hides.
    QString blinkTag;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }  // Tab is the editor's

private:
    void CopyColumn(const QImage& column);

    frmAutoBet& editor_;
    Picture build_;
    QImage shown_;
    ScriptMetrics metrics_;
    CaretColumns caret_;
};

}  // namespace kv
