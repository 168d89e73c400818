/*
 * Shows message requests as Qt message boxes and turns the button pressed into a reply. A modal
 * request builds its box on the stack in a fixed order (buttons, check box, input row, printer
 * row), runs it, and reads the controls back while the box still exists. A request that is not
 * modal leaves a notice open and returns at once with the preset inputs. The next such request, or
 * the destructor, closes that notice through CloseNotice.
 */
#include "message_box_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <map>

#include "ports/ports.h"

namespace kv {

namespace {

constexpr int kInputMaxLength = 19;

QMessageBox::Icon IconFor(std::uint32_t options) {
    switch (IconOf(options)) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Stop:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Alert:
            return QMessageBox::Warning;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

void SetUpCommon(QMessageBox& box, const MessageRequest& request) {
    box.setWindowTitle(QString::fromStdString(request.title));
    box.setText(MessageText(request.text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(IconFor(request.options));
    if (request.options & MsgFlags::Centred) {
        // The label is looked up by the object name Qt gives it internally; if it is not found,
        // the text keeps its usual alignment.
        if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
}

// Extra rows between the text and the buttons of the standard box.
void AddRow(QMessageBox& box, QWidget* row) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    // The extra rows depend on Qt laying the box out as a grid with a button bar; otherwise the
    // row is not placed in the layout.
    if (!grid || !buttons) return;
    // The button bar is taken out and put back on a new last row, so it stays below the added one.
    // The row starts in column 1, clear of the icon's column.
    grid->removeWidget(buttons);
    grid->addWidget(row, grid->rowCount(), 1, 1, grid->columnCount() - 1);
    grid->addWidget(buttons, grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

QString MessageText(const std::string& text) {
    QString s = QString::fromStdString(text);
    // The pair is replaced first; doing lone carriage returns first would turn each pair into two
    // line breaks.
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

// With a minus and 2 decimals allowed this gives ^-?[0-9]*(\.[0-9]{0,2})?$ as the pattern. It also
// matches an empty field, a lone minus and a trailing point, because a number passes through these
// states while it is typed.
QString NumericInputPattern(std::uint32_t options) {
    const int decimals = AllowedDecimals(options);
    QString pattern = "^";
    if (!(options & MsgFlags::NoMinus)) pattern += "-?";
    pattern += "[0-9]*";
    if (decimals > 0) pattern += QString("(\\.[0-9]{0,%1})?").arg(decimals);
    return pattern + "$";
}

QtMessagePort::~QtMessagePort() { CloseNotice(); }

MessageReply QtMessagePort::Show(const MessageRequest& request) {
    MessageReply reply;
    // The presets stand as the answer for a field that is not shown.
    reply.input1 = request.presetInput1;
    reply.input2 = request.presetInput2;
    QWidget* parent = QApplication::activeWindow();

    if (!request.modal) {
        // The port keeps track of one notice, so the previous one is closed before notice_ is
        // overwritten.
        CloseNotice();
        auto* box = new QMessageBox(parent);
        // The box outlives this call and is deleted by being closed, which CloseNotice relies on.
        box->setAttribute(Qt::WA_DeleteOnClose);
        SetUpCommon(*box, request);
        box->setStandardButtons(QMessageBox::NoButton);
        box->setWindowModality(Qt::NonModal);
        box->show();
        notice_ = box;
        return reply;
    }

    QMessageBox box(parent);
    SetUpCommon(box, request);
    const std::uint32_t options = request.options;
    // The buttons in their order, each with its flag.
    std::map<QAbstractButton*, std::uint32_t> buttons;
    struct Button {
        std::uint32_t flag;
        QMessageBox::StandardButton standard;
    };
    static constexpr Button kButtons[] = {{MsgFlags::OK, QMessageBox::Ok},
                                          {MsgFlags::Yes, QMessageBox::Yes},
                                          {MsgFlags::No, QMessageBox::No},
                                          {MsgFlags::Cancel, QMessageBox::Cancel}};
    const std::uint32_t defaultButton = DefaultButtonOf(options);
    auto keep = [&](QAbstractButton* button, std::uint32_t flag) {
        // The map leads from the clicked button back to its flag once the box has closed.
        buttons[button] = flag;
        if (flag == defaultButton) box.setDefaultButton(qobject_cast<QPushButton*>(button));
    };
    for (const Button& b : kButtons) {
        if (options & b.flag) keep(box.addButton(b.standard), b.flag);
    }
    if (options & MsgFlags::Help) {
        keep(box.addButton(QMessageBox::tr("&Help"), QMessageBox::AcceptRole), MsgFlags::Help);
    }
    if (buttons.empty()) box.setStandardButtons(QMessageBox::NoButton);

    // Changing the box's icon, texts or check box lays it out anew: the extra rows
    // come after all of them.
    if (options & MsgFlags::HideMask) box.setCheckBox(new QCheckBox(QMessageBox::tr("Hide")));

    QLineEdit* fields[2] = {nullptr, nullptr};
    const int fieldCount = InputFieldCount(options);
    if (fieldCount > 0) {
        auto* row = new QWidget(&box);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        const std::string* presets[2] = {&request.presetInput1, &request.presetInput2};
        for (int i = 0; i < fieldCount; ++i) {
            fields[i] = new QLineEdit(QString::fromStdString(*presets[i]), row);
            // Set after the preset text, so a preset longer than the limit is cut to it.
            fields[i]->setMaxLength(kInputMaxLength);
            if (options & MsgFlags::Numeric) {
                fields[i]->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(NumericInputPattern(options)), fields[i]));
            }
            layout->addWidget(fields[i]);
        }
        AddRow(box, row);
        fields[0]->setFocus();
        // With the preset selected, the first key typed replaces it.
        fields[0]->selectAll();
    }

    QComboBox* printers = nullptr;
    if (options & MsgFlags::PrinterList) {
        PrintingPort& printing = ports().Printing();
        printers = new QComboBox(&box);
        // Stays -1 when the current printer is not in the list.
        int current = -1;
        const std::vector<std::string> names = printing.Printers();
        for (const std::string& name : names) {
            // The count before the item is added is the index the item will get.
            if (name == printing.CurrentPrinter()) current = printers->count();
            printers->addItem(QString::fromStdString(name));
        }
        // Needed even for -1, since a combo box selects the first item added to it by itself.
        printers->setCurrentIndex(current);
        // The choice takes effect at once, whichever button then closes the box.
        QObject::connect(printers, &QComboBox::activated, printers, [printers](int index) {
            // Runs for a choice the user makes, not for an index set by code.
            ports().Printing().SetCurrentPrinter(printers->itemText(index).toStdString());
        });
        AddRow(box, printers);
    }

    box.exec();

    // If no known button was clicked, the lookup fails and flag 0 goes to AnswerOfButton.
    const auto clicked = buttons.find(box.clickedButton());
    const std::uint32_t flag = clicked != buttons.end() ? clicked->second : 0;
    reply.result = AnswerOfButton(flag);
    // The fields are read whichever button closed the box, so a cancelled box also returns what
    // was typed.
    if (fields[0]) reply.input1 = fields[0]->text().toStdString();
    if (fields[1]) reply.input2 = fields[1]->text().toStdString();
    // Positions count from 1: the first printer gives 1, and no selection gives 0.
    if (printers) reply.printerPosition = printers->currentIndex() + 1;
    reply.hideTicked = box.checkBox() && box.checkBox()->isChecked();
    // The topic opens after the box has closed, so Help ends the question and the caller gets the
    // answer for the Help flag.
    if (flag == MsgFlags::Help) ports().Help().ShowTopic(request.helpId);
    return reply;
}

void QtMessagePort::CloseNotice() {
    if (notice_) {
        notice_->close();  // deletes itself
        notice_ = nullptr;
    }
}

MsgAnswer QtMessagePort::AskYesNo(const std::string& text, const std::string& title) {
    const QMessageBox::StandardButton answer = QMessageBox::question(
        QApplication::activeWindow(), QString::fromStdString(title), MessageText(text),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // No is the default button, and closing the box without choosing Yes counts as No too.
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

}  // namespace kv
